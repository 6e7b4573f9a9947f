#pragma once

#include <QHash>
#include <QIcon>
#include <QSize>
#include <QString>

namespace vqt {

// A named set of button images of one size, from which screens take their glyphs.
class ImageList
{
public:
    ImageList() = default;
    ImageList(const QString &name, int size);

    const QString &name() const { return m_name; }
    QSize size() const { return { m_size, m_size }; }
    // The image of a glyph name ("incluir", "alterar", "excluir", "confirmar", "cancelar",
    // "fechar", "imprimir", "pesquisar", "pasta", "gerar", "sair", "ajuda"); a null icon for
    // a name the list does not have.
    QIcon glyph(const QString &glyphName) const;
    QPixmap pixmap(const QString &glyphName) const;
    QStringList glyphNames() const;

private:
    QString m_name;
    int m_size = 16;
    QHash<QString, QIcon> m_icons;
};

} // namespace vqt
