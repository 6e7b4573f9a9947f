#pragma once

#include "core/data/tdm.h"

#include <memory>

namespace vqt {

class FixtureDb;

// DM on a FixtureDb, made as start-up makes it: while it lives the program folder is the
// fixture's (its ZOLT.INI points at the fixture's databases), DM is this TDM with Conexao
// connected and the client record loaded, and vExercicio and vEstado are read from the
// client row.
//
//   FixtureDb db;
//   db.insertClient();
//   db.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)");
//   FixtureDm dm(db);
//   DM->CdsAux.setCommandText("SELECT * FROM TABEMPRESA");
//
// Only one may live at a time (DM is program-wide).
class FixtureDm
{
public:
    explicit FixtureDm(FixtureDb &db);
    ~FixtureDm();
    FixtureDm(const FixtureDm &) = delete;
    FixtureDm &operator=(const FixtureDm &) = delete;

    TDM &dm() { return *m_dm; }
    TDM *operator->() { return m_dm.get(); }

private:
    std::unique_ptr<TDM> m_dm;
};

// Points the program folder at `folder` while it lives (back to the default afterwards).
class ScopedProgramFolder
{
public:
    explicit ScopedProgramFolder(const QString &folder);
    ~ScopedProgramFolder();
    ScopedProgramFolder(const ScopedProgramFolder &) = delete;
    ScopedProgramFolder &operator=(const ScopedProgramFolder &) = delete;
};

} // namespace vqt
