// The corpus replay: an ordinary GoogleTest, built with the project's normal compiler, that
// feeds a fuzz target every file of the folders (or the files) named on its command line,
// one test per file, so CI checks each input that once found a fault without clang or
// fuzzing time. A crash or a failed VQT_FUZZ_CHECK ends the process; the log's last
// "[ RUN ]" line names the input.
//
//   fuzz_replay_packet_reader fuzz/corpus/packet_reader fuzz/regressions/packet_reader
//   fuzz_replay_packet_reader crash-0123abcd          (an artifact of scripts/fuzz)

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

class ReplayInput : public testing::Test
{
public:
    explicit ReplayInput(QByteArray input)
        : m_input(std::move(input))
    { }
    void TestBody() override
    {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(m_input.constData()), size_t(m_input.size()));
    }

private:
    QByteArray m_input;
};

std::string testName(const QFileInfo &file)
{
    std::string name = QString(file.dir().dirName() + u'_' + file.fileName()).toStdString();
    for (char &c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

int registerFile(const QFileInfo &info)
{
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(info.filePath()));
        return 0;
    }
    const QByteArray input = file.readAll();
    const std::string path = info.filePath().toStdString();
    testing::RegisterTest("Replay", testName(info).c_str(), nullptr, path.c_str(), __FILE__, __LINE__,
        [input]() -> testing::Test * { return new ReplayInput(input); });
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo arg(QString::fromLocal8Bit(argv[i]));
        if (arg.isDir()) {
            const QFileInfoList files = QDir(arg.filePath()).entryInfoList(QDir::Files, QDir::Name);
            for (const QFileInfo &f : files)
                inputs += registerFile(f);
        } else if (arg.isFile()) {
            inputs += registerFile(arg);
        }
        // A folder that does not exist yet (no regression found so far) adds nothing.
    }
    if (inputs == 0) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
