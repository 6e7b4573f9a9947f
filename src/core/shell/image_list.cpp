/*
 * Builds a named set of icons at a single pixel size from the current style's standard images,
 * keyed by the glyph names in kGlyphs. The constructor renders every image once. glyph and pixmap
 * look images up by name, and glyphNames lists the names in table order.
 */
#include "core/shell/image_list.h"

#include <QApplication>
#include <QStyle>

namespace vqt {

namespace {

struct Glyph
{
    const char *name;
    QStyle::StandardPixmap pixmap;
};

// The platform's own images stand in for the family's button art.
constexpr Glyph kGlyphs[] = {
    { "incluir", QStyle::SP_FileDialogNewFolder },
    { "alterar", QStyle::SP_FileDialogDetailedView },
    { "excluir", QStyle::SP_TrashIcon },
    { "confirmar", QStyle::SP_DialogApplyButton },
    { "cancelar", QStyle::SP_DialogCancelButton },
    { "fechar", QStyle::SP_DialogCloseButton },
    { "imprimir", QStyle::SP_FileDialogContentsView },
    { "pesquisar", QStyle::SP_FileDialogContentsView },
    { "pasta", QStyle::SP_DirOpenIcon },
    { "gerar", QStyle::SP_MediaPlay },
    { "sair", QStyle::SP_TitleBarCloseButton },
    { "ajuda", QStyle::SP_DialogHelpButton },
    { "arquivo", QStyle::SP_FileIcon },
    { "computador", QStyle::SP_ComputerIcon },
    { "rede", QStyle::SP_DriveNetIcon },
    { "atualizar", QStyle::SP_BrowserReload },
    { "salvar", QStyle::SP_DialogSaveButton },
    { "informacao", QStyle::SP_MessageBoxInformation },
};

} // namespace

ImageList::ImageList(const QString &name, int size)
    : m_name(name)
    , m_size(size)
{
    const QStyle *style = QApplication::style();
    for (const Glyph &g : kGlyphs) {
        // Each list holds its images at its own size.
        const QPixmap pixmap = style ? style->standardIcon(g.pixmap).pixmap(size, size) : QPixmap();
        m_icons.insert(QLatin1String(g.name), QIcon(pixmap));
    }
}

QIcon ImageList::glyph(const QString &glyphName) const
{
    // An unknown name gives a null QIcon, so pixmap then gives a null pixmap.
    return m_icons.value(glyphName);
}

QPixmap ImageList::pixmap(const QString &glyphName) const
{
    return glyph(glyphName).pixmap(size());
}

QStringList ImageList::glyphNames() const
{
    QStringList names;
    // The names are read from the table, not from the map, so their order follows kGlyphs.
    for (const Glyph &g : kGlyphs)
        names << QLatin1String(g.name);
    return names;
}

} // namespace vqt
