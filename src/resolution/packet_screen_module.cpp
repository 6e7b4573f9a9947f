/*
 * Runs each packet of a screen through the DM store, with a packet named by its place in
 * m_packets. abrirVazia rebuilds a table from the packet's field list. criar, carregar, gravar and
 * gravarVazio build on it to create, load or store one packet. The batch methods run these over
 * the list in order, and carregar calls the virtual carregado after every load, whether or not
 * anything was stored. excluirTodos deletes from the store first, then closes every table and
 * reloads only the packets the store kept.
 */
#include "resolution/packet_screen_module.h"

#include "core/data/tdm.h"
#include "core/messages.h"
#include "core/month_names.h"
#include "core/path_codes.h"
#include "platform/memtable/mem_table.h"

namespace vqt {

const QString PacketScreenModule::kMoneyFormat = QStringLiteral("#,0.00;-#,0.00");
const QString PacketScreenModule::kDateMask = QStringLiteral("99/99/9999;1;_");

PacketScreenModule::PacketScreenModule() = default;
PacketScreenModule::~PacketScreenModule() = default;

QString PacketScreenModule::caminho(const QString &packetName)
{
    return RetornaCaminho(QStringLiteral("D")) + packetName;
}

int PacketScreenModule::addPacket(ScreenPacket packet)
{
    m_packets.append(std::move(packet));
    // The index returned is the number the per-packet methods take, so packets must not be
    // reordered after they are added.
    return int(m_packets.size()) - 1;
}

bool PacketScreenModule::existe(int packet) const
{
    return DM->XML_DB_EXISTE(caminho(m_packets.at(packet).name));
}

void PacketScreenModule::abrirVazia(ScreenPacket &packet)
{
    MemTable &table = *packet.table;
    // The table is closed before its fields are replaced, so a table opened with other fields can
    // be rebuilt.
    table.close();
    table.clearFields();
    for (const FieldDef &def : packet.fields)
        table.addField(def);
    table.createDataSet();
}

void PacketScreenModule::criar(int packet)
{
    ScreenPacket &p = m_packets[packet];
    abrirVazia(p);
    MemTable &table = *p.table;
    // Drops any rows the new data set may hold, so the stored packet has exactly the default rows.
    table.emptyDataSet();
    for (const QVariantList &row : p.defaultRows) {
        table.append();
        for (int i = 0; i < row.size(); ++i)
            table.field(i).setValue(row.at(i));
        table.post();
    }
    DM->SAVE_XML_DB(table, caminho(p.name));
}

void PacketScreenModule::carregar(int packet)
{
    ScreenPacket &p = m_packets[packet];
    MemTable &table = *p.table;
    // Drops a pending edit or insert before the stored content can replace the table's rows.
    table.cancel();
    // LOAD_XML_DB replaces the content only when the packet is stored.
    DM->LOAD_XML_DB(table, caminho(p.name), false);
    // LOAD_XML_DB can leave a never-opened table closed, so it gets its fields here. carregado
    // still runs in that case.
    if (!table.isActive())
        abrirVazia(p);
    carregado(packet);
}

void PacketScreenModule::gravar(int packet)
{
    ScreenPacket &p = m_packets[packet];
    // A closed table has nothing to store, and the stored packet is left as it was.
    if (!p.table->isActive())
        return;
    p.table->checkBrowseMode();
    DM->SAVE_XML_DB(*p.table, caminho(p.name));
}

void PacketScreenModule::gravarVazio(int packet)
{
    ScreenPacket &p = m_packets[packet];
    // Opening the table empty first lets an empty packet be written even when the table was never
    // loaded.
    if (!p.table->isActive())
        abrirVazia(p);
    p.table->checkBrowseMode();
    DM->SAVE_XML_DB_VAZIO(*p.table, caminho(p.name));
}

bool PacketScreenModule::excluirPacote(int packet)
{
    const QString path = caminho(m_packets.at(packet).name);
    // True when no packet is stored (nothing to delete), or when the delete succeeded.
    return !DM->XML_DB_EXISTE(path) || DM->XML_DB_DELETE(path);
}

void PacketScreenModule::CARREGAR_XML()
{
    // Closing and reopening makes cdscliente read the entity row again.
    DM->cdscliente.close();
    DM->cdscliente.open();
    // All missing packets are created before any loading, so every packet then loads from the
    // store.
    for (int i = 0; i < m_packets.size(); ++i) {
        if (!existe(i))
            criar(i);
    }
    carregarTodos();
}

void PacketScreenModule::postarTodos()
{
    // The loop stops at the first table that raises, and the tables after it keep their pending
    // edits.
    for (const ScreenPacket &p : m_packets) {
        if (p.table->isActive())
            p.table->checkBrowseMode();
    }
}

void PacketScreenModule::gravarTodos()
{
    for (int i = 0; i < m_packets.size(); ++i)
        gravar(i);
}

void PacketScreenModule::carregarTodos()
{
    for (int i = 0; i < m_packets.size(); ++i)
        carregar(i);
}

void PacketScreenModule::editarTodos()
{
    for (const ScreenPacket &p : m_packets) {
        if (p.table->isActive() && !p.table->isEmpty())
            p.table->edit();
    }
}

void PacketScreenModule::cancelarTodos()
{
    for (const ScreenPacket &p : m_packets) {
        if (p.table->isActive())
            p.table->cancel();
    }
}

PacketScreenModule::Exclusao PacketScreenModule::excluirTodos()
{
    if (Pergunta(QStringLiteral("Deseja realmente excluir todos os dados?"), MessageKind::Confirmation,
            DialogButton::Yes | DialogButton::No)
        != DialogButton::Yes)
        return Exclusao::Recusada;
    QStringList kept;
    // A refused deletion does not stop the loop, so every packet is tried.
    for (int i = 0; i < m_packets.size(); ++i) {
        if (!excluirPacote(i))
            kept << m_packets.at(i).name;
    }
    // Every table is closed, including the ones whose packet was kept. Those are reopened by
    // loading just below.
    for (const ScreenPacket &p : m_packets) {
        p.table->cancel();
        p.table->close();
    }
    if (kept.isEmpty())
        return Exclusao::Excluida;
    // What the store still holds stays on the screen, so nothing looks deleted that is not.
    for (int i = 0; i < m_packets.size(); ++i) {
        if (kept.contains(m_packets.at(i).name))
            carregar(i);
    }
    Mensagem(QStringLiteral("Não foi possível excluir: ") + kept.join(QStringLiteral(", "))
            + QStringLiteral(". Esses dados continuam gravados."),
        MessageKind::Error, DialogButton::Ok);
    return Exclusao::Falhou;
}

std::vector<FieldDef> PacketScreenModule::monthFields(const QString &second)
{
    return { text(QStringLiteral("MES"), 15), money(QStringLiteral("VALOR")), money(second),
        money(QStringLiteral("CONTABILIZADA")), money(QStringLiteral("BENEF")),
        money(QStringLiteral("RECOLHIDA")), date(QStringLiteral("DATAVENC")),
        date(QStringLiteral("DATAREPASSE")) };
}

QList<QVariantList> PacketScreenModule::monthRows()
{
    // Built on first use and shared. Each row sets only MES, so every other field starts empty.
    static const QList<QVariantList> rows = [] {
        QList<QVariantList> out;
        for (int month = 1; month <= 12; ++month)
            out.append(QVariantList { MesesExtenso(month) });
        out.append(QVariantList { QStringLiteral("13º Salário") });
        return out;
    }();
    return rows;
}

} // namespace vqt
