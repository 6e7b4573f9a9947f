/*
 * Builds the packet's XML as one string: a fixed header declaring four fields, one ROW element per
 * row, then the closing tags. It then saves the string as Latin-1, matching the declared encoding.
 */
#include "anexo8_packet.h"

#include <QFile>
#include <QStringConverter>

namespace vqt::test {

void writeAnexo8Packet(const QString &path, const QList<Anexo8Row> &rows)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"
        "<METADATA><FIELDS><FIELD attrname=\"LINHA_RN\" fieldtype=\"i4\"/><FIELD attrname=\"SEQ\" fieldtype=\"i4\"/>"
        "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"250\"/><FIELD attrname=\"ACUMULADO\" fieldtype=\"r8\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>");
    for (const Anexo8Row &row : rows) {
        QString nome = row.nome;
        // Only & and " are escaped, which keeps a name inside its double-quoted attribute.
        nome.replace(u'&', QStringLiteral("&amp;")).replace(u'"', QStringLiteral("&quot;"));
        // The name and the amount go into a single arg call, so a "%4" inside a name is not
        // replaced by the amount.
        xml += QStringLiteral("<ROW LINHA_RN=\"%1\" SEQ=\"%2\" NOME=\"%3\" ACUMULADO=\"%4\"/>")
                   .arg(row.linha)
                   .arg(row.seq)
                   .arg(nome, row.acumulado);
    }
    xml += QStringLiteral("</ROWDATA></DATAPACKET>");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QStringEncoder latin1(QStringConverter::Latin1);
    file.write(latin1(xml));
}

} // namespace vqt::test
