#pragma once

#include <QString>
#include <memory>

class QWidget;

namespace vqt {

class TfrmAguardeVista;

// The please-wait window around one print: shown with its text and repainted when made,
// closed when the guard goes, so a print that raises leaves no window behind.
//
//   { ScopedWaitWindow wait(QStringLiteral("Gerando relatório.... ")); module.Imprimir(); }
class ScopedWaitWindow
{
public:
    explicit ScopedWaitWindow(const QString &text, QWidget *parent = nullptr);
    ~ScopedWaitWindow();
    ScopedWaitWindow(const ScopedWaitWindow &) = delete;
    ScopedWaitWindow &operator=(const ScopedWaitWindow &) = delete;

    // The texts of the statements' prints.
    static inline const QString kGerandoRelatorio = QStringLiteral("Gerando relatório.... ");
    static inline const QString kAguarde = QStringLiteral("Aguarde.... ");

private:
    std::unique_ptr<TfrmAguardeVista> m_window;
};

} // namespace vqt
