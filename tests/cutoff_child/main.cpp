// A run started by the cut-off tests in a process of its own (tests/support/child_run.h),
// so that a kill point (platform/os/kill_point.h, VQT_KILL_POINT) can end it the way a
// power cut or a killed process would:
//
//   vqt_cutoff_child submission <program folder> <output folder> <bimester 1-6>
//       the PES and OBRAS files of entity 1, first submission, as the screen starts them
//   vqt_cutoff_child annex <program folder> <month>
//       RREO annex 3 for the month in the national layout, stored
//
// The program folder holds the fixture's ZOLT.INI; DM opens the databases it names, as
// start-up does. Each text the run shows is written to standard output as one line, and
// an error goes through the application's explanation as the screens hand it on. Exit
// code 0: the run ended without an error.

#include "annexes/rreo/anexo03/tdm_rreo_anexo3.h"
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/errors/error_handling.h"
#include "core/prompter.h"
#include "submission/dm_gerar_arquivos.h"
#include "submission/generated_files_list.h"
#include "submission/submission_choices.h"
#include "support/process_exit.h"

#include <QApplication>
#include <cstdio>

namespace {

using namespace vqt;

class PrintingPrompter final : public Prompter
{
public:
    void showMessage(const QString &text, MessageKind, DialogButtons) override { print(text); }
    void showBox(const QString &text, const QString &, MessageKind) override { print(text); }
    DialogButton ask(const QString &text, MessageKind, DialogButtons, DialogButton defaultButton) override
    {
        print(text);
        return defaultButton;
    }

private:
    static void print(QString text)
    {
        text.replace(u'\r', u' ').replace(u'\n', u' ');
        std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
    }
};

int runSubmission(const QString &outputFolder, int bimester)
{
    TDmGerarArquivos::Services services = TDmGerarArquivos::Services::fromDM();
    services.clock = [] { return QDateTime(QDate(2020, 3, 5), QTime(14, 7, 9)); };
    TDmGerarArquivos run(services);
    SubmissionChoices choices;
    choices.vEntidade = QStringLiteral("0001 - PREFEITURA");
    choices.vLocal = outputFolder;
    choices.CkPessoas = true;
    choices.CkAnexo23 = true;
    GeneratedFilesList list;
    run.CarregaVariaveis(choices);
    run.GerarArquivo(list, bimester - 1);
    return 0;
}

int runAnnex(const QString &month)
{
    DM->connectConexaoAnt();
    // The engine's own services: errors explained by TrataErroBanco, through the prompter.
    TDM_RREO_ANEXO3 annex(DM->Conexao, &DM->ConexaoAnt, month, QStringLiteral("S"), true, 1);
    return annex.CALCULA_ANEXO3(false, QString(), false) ? 0 : 1;
}

int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (args.size() < 4 || (mode != u"submission" && mode != u"annex") || (mode == u"submission" && args.size() < 5)) {
        std::fprintf(stderr, "usage: vqt_cutoff_child submission <program folder> <output folder> <bimester>\n"
                             "       vqt_cutoff_child annex <program folder> <month>\n");
        return 2;
    }
    setProgramFolder(args.at(2));
    PrintingPrompter prompter;
    setCurrentPrompter(&prompter);
    int result = 1;
    try {
        TDM dm;
        if (dm.Conexao.isOpen()) {
            dm.loadProgramValues();
            result = mode == u"submission" ? runSubmission(args.at(3), args.at(4).toInt()) : runAnnex(args.at(3));
        }
    } catch (...) {
        reportException(std::current_exception());
    }
    setCurrentPrompter(nullptr);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int result = runChild(argc, argv);
    vqt::test::settleThreadsBeforeExit();
    return result;
}
