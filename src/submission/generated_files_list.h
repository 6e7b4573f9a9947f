#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>

namespace vqt {

// The list of the files a submission run generated, shown by the screen in a report-style
// view with the columns "Arquivo Gerado", "Linhas", "Data", "Tamanho". Each entry carries a
// state whose number is the index of its picture in the program's image list.
class GeneratedFilesList : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class State {
        CreatedWithErrors = 0, // "Arquivo Criado com Erros"
        Generated = 1, // "Arquivo Gerado com Sucesso"
        RetrievalProblems = 2, // "Problemas ao Recuperar os Dados"
        BeingFilled = 3, // "Arquivo sendo Preenchido"
    };

    struct Entry
    {
        QString caption; // the file name
        QString filePath; // where it is written
        QString lines;
        QString date;
        QString size;
        State state = State::BeingFilled;
        QString failure; // why it could not be written; shown as the entry's tip
    };

    explicit GeneratedFilesList(QObject *parent = nullptr);

    // Appends an entry in the state being filled; returns its row.
    int addEntry(const QString &caption, const QString &filePath);
    void setDetails(int row, const QString &lines, const QString &date, const QString &size);
    void setState(int row, State state);
    // Every entry still being filled when a run fails was not written: it takes the
    // problem state and `reason` as its tip.
    void markUnfinishedAsFailed(const QString &reason);
    void clear();

    int count() const { return int(m_entries.size()); }
    const Entry &entry(int row) const { return m_entries.at(row); }

    // Pictures of the four states, by state number; without them no picture is shown.
    void setStateIcons(const QList<QIcon> &icons);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Entry> m_entries;
    QList<QIcon> m_icons;
};

} // namespace vqt
