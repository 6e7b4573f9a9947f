#pragma once

#include "platform/memtable/field_def.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <vector>

namespace vqt {

class MemTable;

// One packet of a data-entry screen: its name in the store, the table that holds it, the
// fields a new packet gets and the rows it starts with.
struct ScreenPacket
{
    QString name; // "QUADRO8_A_012_2016.XML"
    MemTable *table = nullptr;
    std::vector<FieldDef> fields;
    QList<QVariantList> defaultRows; // in field order; a shorter row leaves the rest empty
};

// The data module of a screen whose input is stored whole as packets in the stored-packet
// store (Quadros 08 and 09, Anexo 19): the screen is its list of packets, in the order they
// are created, loaded, stored and deleted; each packet lives under the exercise's data
// folder + its name, through DM's routines. A derived module adds its packets in its
// constructor and keeps its own small rules (buttons, captions, messages).
//
//   addPacket({ "QUADRO9_A_012_2016.XML", &CdsBlocoA, monthFields("RETIDA"), monthRows() });
//   CARREGAR_XML();     // creates the missing packets with their default rows, loads all
//   gravarTodos();      // "Confirmar"
class PacketScreenModule
{
public:
    PacketScreenModule();
    virtual ~PacketScreenModule();
    PacketScreenModule(const PacketScreenModule &) = delete;
    PacketScreenModule &operator=(const PacketScreenModule &) = delete;

    const QList<ScreenPacket> &packets() const { return m_packets; }

    // The data folder (path code "D") + the packet's name.
    static QString caminho(const QString &packetName);

    // ---- One packet (by its place in the list)
    bool existe(int packet) const;
    // A new table from the field definitions with the default rows, stored at once
    // (nothing is stored when it has no rows).
    void criar(int packet);
    // The stored packet into the table; a packet not stored leaves the table as it was
    // (a table never opened opens empty with its fields).
    void carregar(int packet);
    // Posts a pending edit and stores the table (nothing when it has no rows).
    void gravar(int packet);
    // The same, also for a table without rows, which replaces the stored packet.
    void gravarVazio(int packet);
    // Deletes the stored packet when there is one; false when the store refused it.
    bool excluirPacote(int packet);

    // ---- Every packet, in order
    // Refreshes DM's entity row (report headers), creates each missing packet with its
    // default rows and loads them all.
    void CARREGAR_XML();
    // Posts the pending edit of every table, so a value a field refuses is found before
    // anything is stored: it raises, that row staying in edit with what was typed.
    void postarTodos();
    void gravarTodos();
    void carregarTodos();
    // Puts each table holding rows in edit state on its current row (empty or closed
    // tables stay as they are, so no blank row is made).
    void editarTodos();
    // Cancels a pending edit or insert in every table.
    void cancelarTodos();

    enum class Exclusao { Recusada, Excluida, Falhou };
    // "Deseja realmente excluir todos os dados?"; on Yes deletes every stored packet and
    // closes the tables. A packet the store would not delete is reported, and the screen
    // then shows what is still stored.
    Exclusao excluirTodos();

    // ---- Layouts shared by the screens
    // The month table of the contribution quadros: MES, VALOR, `second` (RETIDA or
    // DEVIDA), CONTABILIZADA, BENEF, RECOLHIDA, DATAVENC, DATAREPASSE.
    static std::vector<FieldDef> monthFields(const QString &second);
    // Its 13 rows: "Janeiro" ... "Dezembro", "13º Salário".
    static QList<QVariantList> monthRows();
    static FieldDef money(const QString &name) { return FieldDef(name, FieldType::Currency); }
    static FieldDef date(const QString &name) { return FieldDef(name, FieldType::Date); }
    static FieldDef text(const QString &name, int size) { return FieldDef(name, FieldType::String, size); }
    static FieldDef integer(const QString &name) { return FieldDef(name, FieldType::Integer); }
    // The format money fields are edited (and, where a screen says so, shown) in.
    static const QString kMoneyFormat;
    static const QString kDateMask;

protected:
    int addPacket(ScreenPacket packet);
    // After a packet was loaded (the payment filter follows its plans).
    virtual void carregado(int packet) { Q_UNUSED(packet); }

private:
    void abrirVazia(ScreenPacket &packet);
    QList<ScreenPacket> m_packets;
};

} // namespace vqt
