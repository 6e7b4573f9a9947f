/*
 * Splits script text into statements in one pass of a character state machine. Splitter tracks
 * normal text, quoted strings and names, and comments, and remembers where each statement's first
 * significant character falls. At each terminator met in normal text it cuts a piece.
 * finishStatement then checks a comment-free, whitespace-collapsed copy to switch the terminator,
 * drop an isql command or keep the statement with its start line.
 */
#include "platform/db/sql_script.h"

#include "platform/db/db_error.h"

#include <QRegularExpression>

namespace vqt {

namespace {

enum class State { Normal, SingleQuoted, DoubleQuoted, LineComment, BlockComment };

// isql commands that never reach the engine.
bool isClientCommand(const QString &significant)
{
    // The pattern is anchored at both ends of the simplified text, so 'commit  work' matches,
    // while 'COMMIT RETAIN' does not and is kept as a statement.
    static const QRegularExpression command(
        QStringLiteral(R"(^(SET\s+(SQL\s+DIALECT|NAMES|AUTODDL|ECHO|BAIL)\b.*|COMMIT(\s+WORK)?)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return command.match(significant).hasMatch();
}

// The new terminator of a SET TERM command, empty when the text is not one.
QString newTerminator(const QString &significant)
{
    // 'SET TERM ^ ;' arrives here as 'SET TERM ^', since the old ';' ended it, and yields '^';
    // text with a second word after the terminator does not match.
    static const QRegularExpression setTerm(
        QStringLiteral(R"(^SET\s+TERM\s+(\S+)$)"), QRegularExpression::CaseInsensitiveOption);
    const auto match = setTerm.match(significant);
    return match.hasMatch() ? match.captured(1) : QString();
}

class Splitter
{
public:
    explicit Splitter(const QString &script)
        : m_script(script)
    { }

    QList<SqlStatement> run()
    {
        const qsizetype n = m_script.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = m_script.at(i);
            const QChar next = i + 1 < n ? m_script.at(i + 1) : QChar();
            switch (m_state) {
            case State::Normal:
                if (m_script.mid(i, m_terminator.size()) == m_terminator) {
                    // The length is captured first because finishStatement may replace
                    // m_terminator: after 'SET TERM !! ;' the skip must be the old ';' (1), not
                    // '!!' (2). In normal text the terminator is tested before anything else, so
                    // with '^' set, a ';' inside a body is only a significant character.
                    const qsizetype length = m_terminator.size();
                    finishStatement(i); // may change the terminator
                    i += length;
                    continue;
                }
                if (c == u'-' && next == u'-') {
                    enter(State::LineComment);
                    // This skips the second marker character. Comment characters never mark a
                    // statement start, which is how leading comments are dropped.
                    ++i;
                } else if (c == u'/' && next == u'*') {
                    enter(State::BlockComment);
                    ++i;
                } else if (c == u'\'') {
                    markSignificant(i);
                    enter(State::SingleQuoted);
                } else if (c == u'"') {
                    markSignificant(i);
                    enter(State::DoubleQuoted);
                } else if (!c.isSpace()) {
                    markSignificant(i);
                }
                break;
            case State::SingleQuoted:
            case State::DoubleQuoted: {
                const QChar quote = m_state == State::SingleQuoted ? u'\'' : u'"';
                if (c == quote) {
                    // For 'it''s', the first quote of the pair is skipped together with the
                    // second, so the string stays open.
                    if (next == quote)
                        ++i; // a doubled quote stays inside
                    else
                        m_state = State::Normal;
                }
                break;
            }
            case State::LineComment:
                if (c == u'\n')
                    m_state = State::Normal;
                break;
            case State::BlockComment:
                if (c == u'*' && next == u'/') {
                    m_state = State::Normal;
                    ++i;
                }
                break;
            }
            // Lines are counted in every state, including inside strings and comments, so start
            // lines stay right after multi-line bodies.
            if (c == u'\n')
                ++m_line;
            ++i;
        }
        // A line comment may run to the end of the text; only an open quote or block comment
        // raises DbError, with the line it opened on.
        if (m_state == State::SingleQuoted || m_state == State::DoubleQuoted
            || m_state == State::BlockComment) {
            const QString what
                = m_state == State::BlockComment ? QStringLiteral("comment") : QStringLiteral("quoted text");
            throw DbError(QStringLiteral("split script"),
                QStringLiteral("unterminated %1 starting at line %2").arg(what).arg(m_openedAt));
        }
        // Text after the last terminator still forms a statement, so a final statement without ';'
        // is kept.
        finishStatement(n);
        return m_statements;
    }

private:
    void enter(State state)
    {
        m_state = state;
        m_openedAt = m_line;
    }

    void markSignificant(qsizetype position)
    {
        if (m_firstSignificant < 0) {
            m_firstSignificant = position;
            m_firstLine = m_line;
        }
    }

    void finishStatement(qsizetype end)
    {
        if (m_firstSignificant >= 0) {
            const QString text = m_script.mid(m_firstSignificant, end - m_firstSignificant).trimmed();
            const QString significant = withoutComments(text).simplified();
            const QString terminator = newTerminator(significant);
            if (!terminator.isEmpty())
                m_terminator = terminator;
            else if (!isClientCommand(significant))
                m_statements.append({ text, m_firstLine });
        }
        m_firstSignificant = -1;
    }

    // The text with its comments blanked (only used to recognise commands).
    static QString withoutComments(const QString &text)
    {
        static const QRegularExpression comments(
            QStringLiteral(R"(--[^\n]*|/\*.*?\*/|('(?:[^']|'')*'|"(?:[^"]|"")*"))"),
            QRegularExpression::DotMatchesEverythingOption);
        QString out;
        qsizetype last = 0;
        auto it = comments.globalMatch(text);
        while (it.hasNext()) {
            const auto match = it.next();
            out += text.mid(last, match.capturedStart() - last);
            // Quoted strings and names are captured and copied unchanged, so a '--' inside quotes
            // is not cut; each comment becomes one space.
            out += match.hasCaptured(1) ? match.captured(1) : QStringLiteral(" ");
            last = match.capturedEnd();
        }
        out += text.mid(last);
        return out;
    }

    const QString &m_script;
    QString m_terminator = QStringLiteral(";");
    State m_state = State::Normal;
    QList<SqlStatement> m_statements;
    qsizetype m_firstSignificant = -1;
    int m_firstLine = 0;
    int m_line = 1;
    int m_openedAt = 0;
};

} // namespace

QList<SqlStatement> SqlScript::split(const QString &script)
{
    return Splitter(script).run();
}

} // namespace vqt
