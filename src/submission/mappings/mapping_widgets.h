#pragma once

#include "core/screen/grid_column.h"

#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vqt {

class DataGrid;
class MemTable;

// The court's layout documents opened by the guidance labels.
inline const QString kManualDespesa = QStringLiteral(R"(C:\PRAX 2016\Layout\Layout de Importação do anexo 1(DESPESA).doc)");
inline const QString kManualAnexo14 = QStringLiteral(R"(C:\PRAX 2016\Layout\Layout de Importação do anexo 14.doc)");
inline const QString kManualReceita = QStringLiteral(R"(C:\PRAX 2016\Layout\Layout de Importação do anexo 1(RECEITA).doc)");

// Opens a document or folder with the desktop's program for it; when it cannot be opened,
// the message " Não foi possivel encontrar o arquivo em " + path + " ! ". Returns whether
// it opened.
bool AbreDocumento(const QString &path);

// A guidance label ("Orientação conforme PRAX, ver página 10") whose click opens `document`.
QLabel *guiaManual(const QString &caption, const QString &document, QWidget *parent = nullptr);

// A read-only help panel beside a mapping grid.
QPlainTextEdit *painelAjuda(const QString &text, QWidget *parent = nullptr);

// A mapping grid over `table`: the mapping colours (the court-code columns in the window
// colour); `editable` lets the court codes be typed, with the code key filter.
DataGrid *gradeMapeamento(MemTable *table, QList<GridColumn> columns, const QStringList &courtFields,
    bool editable, QWidget *parent = nullptr);

// Lays the form out as its tab pages over a "Sair (Esc)" button at the right, and returns
// that button (the tab order runs from the pages to it).
QPushButton *paginasComSair(QWidget *form, QWidget *pages);

} // namespace vqt
