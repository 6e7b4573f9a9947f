#include "core/messages.h"
#include "core/number_helpers.h"
#include "core/text_helpers.h"
#include "submission/court_export/court_exports.h"
#include "submission/dm_gerar_arquivos.h"

namespace vqt {
namespace {

// One member of the source list: `from` joins the row's table, TABEMPRESA B and
// VINCODIGO VG; `where` is its own condition, to which the fund or entity limit is added.
QString membro(const QString &fri, const QString &alias, const QString &from, const QString &where,
    const QString &limite)
{
    QString condicao = where;
    if (!limite.isEmpty())
        condicao = condicao.isEmpty() ? limite : condicao + QStringLiteral(" AND ") + limite;
    // Group and code come from the VINCODIGO entry: a row whose entry is missing has an
    // empty FONTE and is skipped.
    return QStringLiteral("SELECT DISTINCT ") + fri
        + QStringLiteral(" AS FRI, VG.VINGRUPO AS FRG, VG.VINCODIGO AS FRC, ") + fri
        + QStringLiteral(" || VG.VINGRUPO || '0' || VG.VINCODIGO AS FONTE, VG.VINCODIGONOME AS NOME FROM ")
        + from + QStringLiteral(" LEFT JOIN VINCODIGO VG ON (VG.VINGRUPO = ") + alias
        + QStringLiteral(".VINGRUPO AND VG.VINCODIGO = ") + alias + QStringLiteral(".VINCODIGO)")
        + (condicao.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicao);
}

} // namespace

QString FundingSourcesExport::referenciaFontes() const
{
    return run.vAno + StrZero(bimestre() + 1, 2);
}

CourtExport::Outcome FundingSourcesExport::copiar()
{
    // The source list. The fund or entity limit applies to every member, the commitments'
    // included; the date terms restrict only the extra-budgetary commitments.
    QVariant limiteValor;
    QString limite; // with "X." standing for the member's own alias
    if (run.choices.vTipoEntidade) {
        if (run.vEmpresa != u"0") {
            limite = QStringLiteral("B.EMPRESA = ?");
            limiteValor = run.vEmpresa.toInt();
        }
    } else if (run.choices.vTipoFundo) {
        limite = QStringLiteral("X.FUNDO = ?");
        limiteValor = run.choices.vFundo;
    }
    const auto limitePara
        = [&](const QString &alias) { return QString(limite).replace(QStringLiteral("X."), alias + u'.'); };
    const QString meses
        = QString::number(run.M1.toInt()) + QStringLiteral(", ") + QString::number(run.M2.toInt());
    // The commitments are reduced to their distinct line, source and date term in one
    // pass before their line is joined: reading each line's commitments through the line
    // index read the commitments' pages over and over once they outgrew the page cache.
    const QString compromissos = QStringLiteral(
        "(SELECT DISTINCT FICHA, FRI, VINGRUPO, VINCODIGO, IIF(EXTRACT(MONTH FROM DATAE) IN (")
        + meses + QStringLiteral(") OR EXTRACT(YEAR FROM DATAE) < ") + QString::number(run.vAno.toInt())
        + QStringLiteral(", 1, 0) AS NO_PERIODO FROM DESPES) Z");
    const QStringList membros = {
        membro(QStringLiteral("COALESCE(Z.FRI, A.FONINDUSO)"), QStringLiteral("Z"),
            compromissos
                + QStringLiteral(" INNER JOIN DESDIS A ON (A.FICHA = Z.FICHA) "
                                 "INNER JOIN TABEMPRESA B ON (B.EMPRESA = A.EMPRESA)"),
            QStringLiteral("(A.EXTRA = 'N' OR (A.EXTRA = 'S' AND A.BALCO LIKE '3211%' AND Z.NO_PERIODO = 1))"),
            limitePara(QStringLiteral("A"))),
        membro(QStringLiteral("E.FONINDUSO"), QStringLiteral("E"),
            QStringLiteral("DESDIS E INNER JOIN TABEMPRESA B ON (B.EMPRESA = E.EMPRESA)"),
            QStringLiteral("E.EXTRA = 'N'"), limitePara(QStringLiteral("E"))),
        membro(QStringLiteral("R.FONINDUSO"), QStringLiteral("R"),
            QStringLiteral("RECDIS R INNER JOIN TABEMPRESA B ON (B.EMPRESA = R.EMPRESA)"),
            QStringLiteral("R.EXTRA = 'N'"), limitePara(QStringLiteral("R"))),
        membro(QStringLiteral("DD.FONINDUSO"), QStringLiteral("DD"),
            QStringLiteral("DESCON_DETALHE DD INNER JOIN DESCON D ON (D.CONTA = DD.CONTA) "
                           "INNER JOIN TABEMPRESA B ON (B.EMPRESA = D.EMPRESA)"),
            QString(), limitePara(QStringLiteral("D"))),
    };
    SqlBinds binds;
    if (!limite.isEmpty()) {
        for (int i = 0; i < membros.size(); ++i)
            binds.add(limiteValor);
    }
    const SqlRows fontes
        = run.select(membros.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1,2,3,4 "), binds);

    // The registry rows linked to the reference: asked before they are replaced.
    const QString ref = referenciaFontes();
    const QString registro = QStringLiteral("FontesGovernoMunicipal");
    const QString fontesTabela = QStringLiteral("FONTES");
    exigirColunas(registro,
        { QStringLiteral("idFontesGovernoMunicipal"), QStringLiteral("NumeroDocumentoIdentificacao"),
            QStringLiteral("FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos"),
            QStringLiteral("FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos"),
            QStringLiteral("FontesGovMun_DetalhamentoDestinacoesRecurso"), QStringLiteral("codigo"),
            QStringLiteral("descricao") });
    exigirColunas(fontesTabela,
        { QStringLiteral("FontesGovernoMunicipal_idFontesGovernoMunicipal"),
            QStringLiteral("BimReferencia") });
    const SqlRows vinculados = db.select(
        QStringLiteral("SELECT COUNT(*) AS N FROM FONTES WHERE BimReferencia = ?"), SqlBinds { ref });
    if (!vinculados.isEmpty() && vinculados.first().value(QStringLiteral("N")).toLongLong() > 0) {
        const DialogButton answer = Pergunta(
            QStringLiteral(
                "Existem valores informados na tabela de Fonte de Recurso do Prax para o Bimestre ")
            + ref.right(2) + QStringLiteral("!!!\rDeseja substituir?"));
        if (answer != DialogButton::Yes)
            return Outcome::Declined;
    }
    db.exec(
        QStringLiteral(
            "DELETE FROM FontesGovernoMunicipal WHERE idFontesGovernoMunicipal IN "
            "(SELECT FontesGovernoMunicipal_idFontesGovernoMunicipal FROM FONTES WHERE BimReferencia = ?)"),
        SqlBinds { ref });
    db.exec(QStringLiteral("DELETE FROM FONTES WHERE BimReferencia = ?"), SqlBinds { ref });
    status(QStringLiteral("Exportando Fontes de Recursos para o PRAX(COLETA)..."));

    // Codes written by this export: a code that comes twice only changes its description.
    QHash<QString, QVariant> escritos;
    for (qsizetype r = 0; r < fontes.size(); ++r) {
        const QString fonte = fontes.text(r, QStringLiteral("FONTE"));
        if (trimBlanks(fonte).isEmpty())
            continue;
        const QString codigo = fonte + QStringLiteral("00000");
        const QString nome = fontes.text(r, QStringLiteral("NOME"));
        if (escritos.contains(codigo)) {
            db.exec(QStringLiteral(
                        "UPDATE FontesGovernoMunicipal SET descricao = ? WHERE idFontesGovernoMunicipal = ?"),
                SqlBinds { nome, escritos.value(codigo) });
            continue;
        }
        const bool ok = inserir(registro,
            { { QStringLiteral("NumeroDocumentoIdentificacao"), fontes.text(r, QStringLiteral("FRI")) },
                { QStringLiteral("FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos"),
                    fontes.text(r, QStringLiteral("FRG")) },
                { QStringLiteral("FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos"),
                    fontes.text(r, QStringLiteral("FRC")) },
                { QStringLiteral("FontesGovMun_DetalhamentoDestinacoesRecurso"), QStringLiteral("00000") },
                { QStringLiteral("codigo"), codigo }, { QStringLiteral("descricao"), nome } },
            codigo);
        if (!ok)
            continue;
        // The link names the row just inserted (not the table's highest key, which another
        // writer may have moved).
        const QVariant id = db.lastInsertId();
        if (id.isNull()) {
            Mensagem(
                QStringLiteral("Erro ao incluir na tabela FONTES.\rEntre em contato com o suporte Korvath."),
                MessageKind::Error);
            return Outcome::Kept;
        }
        escritos.insert(codigo, id);
        inserir(fontesTabela,
            { { QStringLiteral("FontesGovernoMunicipal_idFontesGovernoMunicipal"), id },
                { QStringLiteral("BimReferencia"), ref } },
            codigo);
    }
    return Outcome::Done;
}

} // namespace vqt
