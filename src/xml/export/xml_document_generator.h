#pragma once

#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"
#include "xml/export/xml_events.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace vqt::xml {

// What a document generator runs on.
struct XmlGeneratorServices
{
    QSqlDatabase conexao; // the current exercise's database (DM.Conexao)
    std::function<QDateTime()> clock; // the date written as dataCriacao; unset: the system clock

    // DM.Conexao and the system clock.
    static XmlGeneratorServices fromDM();
};

// The outward shape every document for the court shares, so the export driver creates,
// wires, runs and frees each generator alike (TdmXML_PPA, the credit documents, and later
// the LOA, the LDO and the annual accounts):
//   1. create it on its services;
//   2. set _Exercicio (the exercise year as text), _Local (the output folder, ending with
//      its separator: files are named _Local + name) and, for a credit document, _Mes;
//   3. set the events (an unset one is skipped; none carries a sender);
//   4. call the entry function (gerar(), which each generator also offers under its own
//      name, GERA_PPA_XML...): it returns the bare name of the document file;
//   5. free it.
//
// The entry function is one frame for all:
//   - checkBeforeRun() may refuse the run (raising) before anything is touched;
//   - deletes the previous error log (logToDelete(), when the document has one) and the
//     previous document at _Local;
//   - raises OnAtualiza(true) and OnBar1(false, initialBarTotal());
//   - reads the entity row ("SELECT * FROM TABEMPRESA WHERE EMPRESA = (SELECT EMPRESA FROM
//     CADCLI)"); without one nothing is built or saved, and entityMissing() runs (a
//     document may report the gap there);
//   - otherwise writeDocument() builds and saves the document, raising OnBar1 once its
//     main query is open (total) and after each main record (advance), and OnErro for
//     each problem found in the data;
//   - returns documentFile() (empty where returnsFileName() is false).
// Database, conversion and file errors are not caught: they leave the entry function and
// end the export run.
class XmlDocumentGenerator
{
public:
    explicit XmlDocumentGenerator(XmlGeneratorServices services);
    virtual ~XmlDocumentGenerator();
    XmlDocumentGenerator(const XmlDocumentGenerator &) = delete;
    XmlDocumentGenerator &operator=(const XmlDocumentGenerator &) = delete;

    QString _Exercicio;
    QString _Local;
    QString _Mes; // the credit documents' month, "01" to "12"; the others ignore it

    TProgresso OnBar1; // the current document's bar
    TProgresso OnBar2; // part of the contract; no generator raises it
    TErro OnErro;
    TAtualizaArq OnAtualiza;

    // The LDO generator's check of its risk and pension tables, asked by the driver before
    // the LDO runs: 0 when the document can be written (the other generators: always 0).
    virtual int VerificaLDO();

    // The entry function (the frame above).
    QString gerar();

    // The bare name of the document file ("PPA.XML").
    virtual QString documentFile() const = 0;

protected:
    // The previous error log deleted at the start ("log_erro_PPA.dat"); empty for none.
    virtual QString logToDelete() const = 0;
    // The total OnBar1 is reset to at the start.
    virtual int initialBarTotal() const { return 0; }
    // False for a document whose entry function returns an empty name.
    virtual bool returnsFileName() const { return true; }
    // Builds the document from the entity row and saves it at `path`.
    virtual void writeDocument(const SqlRow &entity, const QString &path) = 0;
    // Raises to refuse the run before anything is deleted (the others accept every run).
    virtual void checkBeforeRun() const { }
    // Runs when the entity row is missing (the others report nothing).
    virtual void entityMissing() { }

    // Event raisers; an unset event is skipped.
    void bar1(bool incPartsByOne, int totalParts) const;
    void atualiza() const;
    void erro(const QString &arquiv, const QString &reg, const QString &campo, const QString &nomearq,
        const QString &tabela, int seq, int code) const;

    // Rows of a SELECT on the exercise database (CHAR values right-trimmed).
    SqlRows select(const QString &sql, const SqlBinds &binds = {}) const;
    // The exercise database, for statements run more than once (LevelWalker).
    QSqlDatabase conexao() const { return m_services.conexao; }
    QDate today() const;

private:
    XmlGeneratorServices m_services;
};

} // namespace vqt::xml
