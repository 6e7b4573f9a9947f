// The RTF-to-text converter (platform/text) the explanatory notes import runs over the
// ledger module's documents: any bytes give a text, never longer than the document (each
// escape and control word stands for at most as many characters as it has bytes), and a
// document without RTF syntax is its own text.

#include "platform/text/rtf_text.h"

#include "support/fuzz_check.h"

using namespace vqt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = vqt::fuzz::bytes(data, size);
    const QString text = rtfToPlainText(input);
    VQT_FUZZ_CHECK(text.size() <= input.size(), text);

    bool plain = true;
    for (const char c : input) {
        if (c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n'
            || static_cast<unsigned char>(c) >= 0x80)
            plain = false;
    }
    if (plain)
        VQT_FUZZ_CHECK(text == QString::fromLatin1(input), text);
    return 0;
}
