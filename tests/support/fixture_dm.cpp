/*
 * Installs a program-wide TDM on a FixtureDb's folders and clears the globals it set once it is
 * torn down. ScopedProgramFolder only swaps the program folder for its own lifetime.
 */
#include "support/fixture_dm.h"

#include "core/config_paths.h"
#include "support/fixture_db.h"

#include <stdexcept>

namespace vqt {

ScopedProgramFolder::ScopedProgramFolder(const QString &folder)
{
    setProgramFolder(folder);
}

ScopedProgramFolder::~ScopedProgramFolder()
{
    setProgramFolder(QString());
}

FixtureDm::FixtureDm(FixtureDb &db)
{
    if (DM)
        throw std::logic_error("a DM exists already; only one FixtureDm may live at a time");
    setProgramFolder(db.programDir());
    // On failure the TDM is dropped and the program folder reset before rethrowing, so a failed
    // construction leaves no folder pointing at the fixture.
    try {
        m_dm = std::make_unique<TDM>();
        if (m_dm->Conexao.isOpen())
            m_dm->loadProgramValues();
    } catch (...) {
        m_dm.reset();
        setProgramFolder(QString());
        throw;
    }
}

FixtureDm::~FixtureDm()
{
    m_dm.reset();
    vExercicio = 0;
    vEstado.clear();
    setProgramFolder(QString());
}

} // namespace vqt
