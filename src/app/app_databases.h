#pragma once

#include "core/shell/first_show_steps.h"
#include "platform/db/connection.h"

namespace vqt {

// The exercise connections the first showing of the main window works on.
class AppDatabases : public StartupDatabases
{
public:
    // Opens the current exercise's database ("ZOLT" + Ano + ".FDB" in path code "B");
    // false, after telling the user, when it is missing.
    bool open();

    void reconnectCurrent() override;
    const Connection &current() const override { return m_current; }
    void connectPrevious() override;
    void setExercise(int year, const QString &state) override;
    void prepareSharedTransaction() override { }

    int year() const { return m_year; }
    const QString &state() const { return m_state; }

private:
    Connection m_current { {}, QStringLiteral("Conexao") };
    Connection m_previous { {}, QStringLiteral("ConexaoAnt") };
    int m_year = 0;
    QString m_state;
};

} // namespace vqt
