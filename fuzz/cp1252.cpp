// The Windows-1252 codec (platform/text) that reads and writes the family's files: every
// byte string decodes and encodes back to itself, and every text it can encode decodes back
// to itself.

#include "platform/text/cp1252.h"
#include "support/fuzz_check.h"

using namespace vqt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = vqt::fuzz::bytes(data, size);
    const QString decoded = cp1252::decode(input);
    VQT_FUZZ_CHECK(decoded.size() == input.size(), QStringLiteral("one character per byte"));
    VQT_FUZZ_CHECK(cp1252::canEncode(decoded), decoded);
    VQT_FUZZ_CHECK(cp1252::encode(decoded) == input, decoded);

    // The same bytes as UTF-16 text, as a screen or a packet may hand it over.
    const QString text
        = QString::fromUtf16(reinterpret_cast<const char16_t *>(input.constData()), input.size() / 2);
    const QByteArray encoded = cp1252::encode(text);
    VQT_FUZZ_CHECK(encoded.size() == text.size(), text);
    if (cp1252::canEncode(text))
        VQT_FUZZ_CHECK(cp1252::decode(encoded) == text, text);
    return 0;
}
