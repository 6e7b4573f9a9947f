#include "platform/sheet/xls_guard.h"

#include <QList>
#include <QSet>
#include <QtEndian>

#include <array>
#include <optional>

// FreeXL's reading, step by step as its source does it, with its own integer widths: an
// offset it computes with a wrap-around is computed here with the same wrap-around, or this
// walk and FreeXL would read different bytes. Where FreeXL gives up on its own (a sector it
// cannot read, a missing BOF record, a record too long) the walk stops and lets FreeXL say
// so; where it would go wrong, the walk stops with the reason.

namespace vqt {

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFreeSector = 0xFFFFFFFF;
constexpr quint32 kEntryBytes = 128;
constexpr quint32 kNameBytes = 64;
constexpr int kSectorBufferBytes = 8192; // FreeXL's sector buffer: two sectors of 4096
constexpr int kRecordBytes = 8224;       // FreeXL's record buffer
constexpr double kMaxCellBytes = 256.0 * 1024.0 * 1024.0;
constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kSheet = 0x0085;
constexpr quint16 kDimension = 0x0200;
constexpr quint16 kSst = 0x00FC;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kLabel = 0x0204;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kBoolErr = 0x0205;
constexpr quint16 kRk = 0x027E;
constexpr quint16 kMulRk = 0x00BD;
constexpr int kMaxXf = 8192;      // FreeXL's table of cell formats
constexpr int kMaxFormats = 2048; // FreeXL's table of date and time formats

// FreeXL gives up on the file by itself: nothing to add to its refusal.
struct FreexlRefuses
{ };

// FreeXL would go wrong: why, ready to show.
struct Fault
{
    QString why;
};

struct Sheet
{
    QString name;
    quint32 offset = 0;
    quint32 rows = 0;
    quint16 columns = 0;
    bool dimensioned = false; // FreeXL's valid_dimension
    bool cells = false;       // FreeXL holds a cell array for it
    bool done = false;        // FreeXL's already_done: its cells were read in the first pass
    QSet<quint64> texts;      // its cells whose value FreeXL holds as a text of its own
};

class FreexlWalk
{
public:
    explicit FreexlWalk(const QByteArray &bytes)
        : m_bytes(bytes)
    { }

    void run()
    {
        readHeader();
        findWorkbookStream();
        const bool mini = m_workbookSize <= m_miniCutOff;
        if (mini)
            readMiniStream();
        readRecords(mini);
        sizeUndimensionedSheets();
        if (!m_secondPass)
            return;
        // FreeXL reads the stream again for the sheets it sized afterwards, from a fresh
        // reading state, but keeps its buffers' bytes and the record type before.
        m_active = -1;
        m_in = 0;
        m_sectorEnd = 0;
        m_bytesRead = 0;
        m_currentSector = m_workbookStart;
        m_sectorReady = false;
        m_streamSectors.clear();
        m_offset = 0;
        m_okBof = -1;
        readRecords(mini);
    }

private:
    const QByteArray &m_bytes;
    quint32 m_sectorSize = 0;
    QList<quint32> m_fat;
    quint32 m_miniCutOff = 0;
    quint32 m_rootStart = 0;
    quint32 m_rootSize = 0;
    quint32 m_workbookStart = kFreeSector;
    quint32 m_workbookSize = 0;

    // The normal stream's reading state (FreeXL's sector_buf, p_in, sector_end, ...).
    std::array<uchar, kSectorBufferBytes> m_sectorBuffer {};
    qint64 m_in = 0;
    quint16 m_sectorEnd = 0;
    quint32 m_bytesRead = 0;
    quint32 m_currentSector = 0;
    bool m_sectorReady = false;
    QSet<quint32> m_streamSectors;

    // The record state (FreeXL's record buffer keeps the bytes of longer records before).
    std::array<uchar, kRecordBytes> m_record {};
    quint16 m_recordType = 0;
    quint16 m_previousType = 0;
    quint32 m_recordSize = 0;
    quint32 m_offset = 0;
    quint32 m_recordStart = 0;
    int m_okBof = -1;
    int m_biffVersion = 0;
    QList<Sheet> m_sheets;
    int m_active = -1;
    bool m_secondPass = false;

    // The cell formats (XF records) with their number formats, and the number formats
    // FreeXL takes for dates, date-times and times (FORMAT records).
    QList<quint16> m_xfFormats;
    quint16 m_xfCount = 0; // FreeXL's biff_xf_next_index, counted past its table
    enum class Kind { Number, Date, DateTime, Time };
    QList<QPair<quint16, Kind>> m_dateFormats;
    QByteArray m_mini;

    // The shared string table's reading state (FreeXL's shared_strings).
    bool m_sstStarted = false;
    quint32 m_sstCount = 0;
    quint32 m_sstIndex = 0;
    quint32 m_sstLength = 0;    // current_utf16_len: a string cut at a record's end
    quint32 m_sstDone = 0;      // current_utf16_off
    quint32 m_sstSkip = 0;      // current_utf16_skip
    quint32 m_sstNextSkip = 0;  // next_utf16_skip

    quint16 u16(qint64 at) const
    {
        return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(m_bytes.constData()) + at);
    }
    quint32 u32(qint64 at) const
    {
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(m_bytes.constData()) + at);
    }
    // Where FreeXL seeks for a sector: (sector + 1) * size in 32 bits.
    quint32 sectorPosition(quint32 sector) const { return (sector + 1u) * m_sectorSize; }
    bool sectorInFile(quint32 sector) const { return qint64(sectorPosition(sector)) + m_sectorSize <= m_bytes.size(); }

    // FreeXL's read_fat_sector: every entry of the sector joins the table.
    void readFatSector(quint32 sector)
    {
        const quint32 at = sectorPosition(sector);
        for (quint32 i = 0; i < m_sectorSize / 4; ++i)
            m_fat << u32(at + 4 * i);
    }

    void readHeader()
    {
        if (m_bytes.size() < 512)
            throw FreexlRefuses {};
        const quint16 shift = u16(0x1E);
        if (shift != 9 && shift != 12)
            throw FreexlRefuses {};
        m_sectorSize = 1u << shift;
        for (int i = 0; i < 109; ++i) {
            const quint32 sector = u32(0x4C + 4 * i);
            if (sector == kFreeSector)
                continue;
            if (!sectorInFile(sector))
                throw FreexlRefuses {};
            readFatSector(sector);
        }
        const quint32 difatSectors = u32(0x48);
        if (difatSectors > 0)
            readDifat(u32(0x44), difatSectors);
        // FreeXL takes the mini-stream cut-off only when the header counts mini-FAT sectors.
        if (u32(0x40) > 0)
            m_miniCutOff = u32(0x38);
        if (m_fat.isEmpty())
            throw FreexlRefuses {};
    }

    // FreeXL's read_difat_sectors: a sector it cannot read ends the list (and the header
    // still counts as read); a list that ends before the header's count refuses the file.
    // A list that comes back to a sector it read is followed round again, as many times as
    // the header's count says (up to 4 billion), each round adding the same sectors to the
    // allocation table again: refused, as no well-formed file has one.
    void readDifat(quint32 sector, quint32 count)
    {
        const quint32 perSector = m_sectorSize / 4;
        quint32 blocks = 0;
        QSet<quint32> seen;
        while (true) {
            if (!sectorInFile(sector))
                return;
            if (seen.contains(sector))
                throw Fault { QStringLiteral("a lista de setores da tabela de alocação (DIFAT) volta ao setor %1.").arg(sector) };
            seen.insert(sector);
            ++blocks;
            const quint32 at = sectorPosition(sector);
            bool endOfChain = false;
            quint32 next = sector;
            for (quint32 i = 0; i < perSector; ++i) {
                const quint32 value = u32(at + 4 * i);
                if (value == kEndOfChain) {
                    endOfChain = true;
                    break;
                }
                if (i == perSector - 1) {
                    next = value;
                } else if (value != kFreeSector) {
                    if (!sectorInFile(value))
                        return;
                    readFatSector(value);
                }
            }
            sector = next;
            if (blocks == count || endOfChain)
                break;
        }
        if (blocks != count)
            throw FreexlRefuses {};
    }

    // FreeXL's get_workbook_stream: the first directory sector, entry by entry, until the
    // workbook's. It converts each name over as many bytes as the entry's name size says,
    // never bounded by the 64-byte name field, out of a 4096-byte buffer on its stack: a
    // damaged size (up to 65535) reads past the entry, the sector and then that buffer. The
    // format counts the name's terminator within the 64 bytes, so no well-formed entry has
    // a larger size.
    void findWorkbookStream()
    {
        const quint32 directory = u32(0x30);
        if (!sectorInFile(directory))
            throw FreexlRefuses {};
        const quint32 at = sectorPosition(directory);
        for (quint32 entry = 0; entry < m_sectorSize / kEntryBytes; ++entry) {
            const quint32 entryAt = at + entry * kEntryBytes;
            const quint16 nameSize = u16(entryAt + 64);
            if (nameSize > kNameBytes)
                throw Fault { QStringLiteral("o diretório do arquivo está danificado: a entrada %1 (posição %2) declara "
                    "um nome de %3 bytes, mais que os %4 do campo.").arg(entry).arg(entryAt).arg(nameSize).arg(kNameBytes) };
            const std::optional<QString> name = entryName(entryAt, nameSize);
            if (!name)
                throw FreexlRefuses {}; // its UTF-16 conversion fails
            if (*name == u"Root Entry") {
                m_rootStart = u32(entryAt + 116);
                m_rootSize = u32(entryAt + 120);
            }
            if (*name == u"Workbook" || *name == u"Book") {
                m_workbookStart = u32(entryAt + 116);
                m_workbookSize = u32(entryAt + 120);
            }
            // FreeXL marks "not found yet" with the start sector 0xFFFFFFFF: a workbook
            // entry starting there does not end its search.
            if (m_workbookStart != kFreeSector) {
                m_currentSector = m_workbookStart;
                return;
            }
        }
        throw FreexlRefuses {};
    }

    // A directory name as FreeXL compares it: UTF-16 up to the first null; none when its
    // conversion would fail (an odd size, a lone surrogate).
    std::optional<QString> entryName(quint32 at, quint16 size) const
    {
        if (size % 2 != 0)
            return std::nullopt;
        QString name;
        bool ended = false;
        for (quint32 i = 0; i < size / 2u; ++i) {
            const char16_t unit = u16(at + 2 * i);
            if (QChar::isHighSurrogate(unit)) {
                if (i + 1 >= size / 2u || !QChar::isLowSurrogate(u16(at + 2 * i + 2)))
                    return std::nullopt;
                if (!ended)
                    name += QChar(unit), name += QChar(u16(at + 2 * i + 2));
                ++i;
                continue;
            }
            if (QChar::isLowSurrogate(unit))
                return std::nullopt;
            if (unit == 0)
                ended = true;
            if (!ended)
                name += QChar(unit);
        }
        return name;
    }

    // ------------------------------------------------------------ the mini stream

    // FreeXL's read_mini_stream takes the whole mini stream (the root entry's chain) in one
    // allocation of the size the root entry declares (up to 4 GiB), before it reads a
    // sector: a chain that cannot fill it, which FreeXL then refuses, is refused here first.
    // Then it reads the workbook's records from the mini stream's start, bounded by the
    // workbook's size and not by the mini stream's.
    void readMiniStream()
    {
        QByteArray &mini = m_mini;
        quint32 sector = m_rootStart;
        QSet<quint32> seen;
        bool endOfChain = false;
        while (quint32(mini.size()) < m_rootSize) {
            if (!sectorInFile(sector) || sector >= quint32(m_fat.size()) || seen.contains(sector))
                break;
            seen.insert(sector);
            const quint32 take = qMin(m_sectorSize, m_rootSize - quint32(mini.size()));
            mini += m_bytes.mid(sectorPosition(sector), take);
            if (m_fat.at(sector) == kEndOfChain) {
                endOfChain = true;
                break;
            }
            sector = m_fat.at(sector);
        }
        if (!endOfChain || quint32(mini.size()) != m_rootSize)
            throw Fault { QStringLiteral("o mini-fluxo do arquivo está danificado: a entrada raiz declara %1 bytes, "
                "e a sua cadeia de setores não os contém.").arg(m_rootSize) };
    }

    void readMiniStreamRecords()
    {
        const QByteArray &mini = m_mini;
        const qint64 limit = qint32(m_workbookSize); // FreeXL compares with (int) size
        const auto take = [&](qint64 at, qint64 count, uchar *into) {
            if (at + count > mini.size())
                throw Fault { QStringLiteral("o fluxo da pasta de trabalho (%1 bytes) passa do fim do mini-fluxo que o "
                    "contém (%2 bytes), no registro da posição %3.").arg(m_workbookSize).arg(mini.size()).arg(m_offset) };
            memcpy(into, mini.constData() + at, size_t(count));
        };
        qint64 in = 0;
        while (true) {
            if (in + 4 > limit)
                return;
            uchar head[4];
            take(in, 4, head);
            in += 4;
            m_recordType = qFromLittleEndian<quint16>(head);
            m_recordSize = qFromLittleEndian<quint16>(head + 2);
            if (m_recordSize >= 8192 || in + m_recordSize > limit)
                throw FreexlRefuses {};
            take(in, m_recordSize, m_record.data());
            in += m_recordSize;
            parseRecord();
        }
    }

    // ------------------------------------------------------------ the normal stream

    void bufferAccess(qint64 at, qint64 count) const
    {
        if (at < 0 || at + count > kSectorBufferBytes)
            throw Fault { QStringLiteral("o fluxo da pasta de trabalho está danificado: o registro da posição %1 passa "
                "dos setores lidos (a cadeia de setores ou o tamanho do fluxo não conferem).").arg(m_offset) };
    }

    // A chain that comes back to a sector it read makes FreeXL read that sector's bytes again
    // as further records, without end unless something in them stops it: refused, as no
    // well-formed file has one.
    void readSectorInto(qint64 at)
    {
        if (!sectorInFile(m_currentSector))
            throw FreexlRefuses {};
        if (m_streamSectors.contains(m_currentSector))
            throw Fault { QStringLiteral("a cadeia de setores da pasta de trabalho volta ao setor %1.").arg(m_currentSector) };
        m_streamSectors.insert(m_currentSector);
        memcpy(m_sectorBuffer.data() + at, m_bytes.constData() + sectorPosition(m_currentSector), m_sectorSize);
    }

    // FreeXL's read_cfbf_next_sector: false at the chain's end.
    bool nextSector()
    {
        if (m_currentSector >= quint32(m_fat.size()))
            throw FreexlRefuses {};
        const quint32 next = m_fat.at(m_currentSector);
        if (next == kEndOfChain)
            return false;
        m_currentSector = next;
        if (m_sectorEnd > m_sectorSize) {
            memcpy(m_sectorBuffer.data(), m_sectorBuffer.data() + m_sectorSize, m_sectorSize);
            m_in -= m_sectorSize;
        }
        readSectorInto(m_sectorSize);
        m_bytesRead += m_sectorSize;
        if (m_bytesRead > m_workbookSize)
            m_sectorEnd = quint16(m_sectorSize * 2 - (m_bytesRead - m_workbookSize));
        else
            m_sectorEnd = quint16(m_sectorSize * 2);
        return true;
    }

    void copyFromBuffer(quint32 into, qint64 count)
    {
        bufferAccess(m_in, count);
        memcpy(m_record.data() + into, m_sectorBuffer.data() + m_in, size_t(count));
        m_in += count;
    }

    // FreeXL's read_biff_next_record: false at the stream's end.
    bool nextRecord()
    {
        if (!m_sectorReady) {
            readSectorInto(0);
            m_bytesRead += m_sectorSize;
            if (m_bytesRead > m_workbookSize)
                m_sectorEnd = quint16(m_sectorSize - (m_bytesRead - m_workbookSize));
            else
                m_sectorEnd = quint16(m_sectorSize);
            m_in = 0;
            m_sectorReady = true;
        }
        if (m_in + 4 > m_sectorEnd && !nextSector())
            return false;
        bufferAccess(m_in, 4);
        const quint16 type = qFromLittleEndian<quint16>(m_sectorBuffer.data() + m_in);
        const quint16 size = qFromLittleEndian<quint16>(m_sectorBuffer.data() + m_in + 2);
        m_in += 4;
        if (type == 0 && size == 0)
            return false;
        if (size > kRecordBytes)
            return false;
        m_recordType = type;
        m_recordSize = size;
        if (m_in + m_recordSize > m_sectorEnd) {
            // The record goes on in the next sectors.
            if (m_sectorEnd < m_in)
                return false;
            quint32 chunk = quint32(m_sectorEnd - m_in);
            copyFromBuffer(0, chunk);
            quint32 done = chunk;
            while (done < m_recordSize) {
                if (!nextSector())
                    return false;
                chunk = m_recordSize - done;
                if (chunk <= m_sectorSize) {
                    copyFromBuffer(done, chunk);
                    break;
                }
                copyFromBuffer(done, m_sectorSize);
                done += m_sectorSize;
            }
        } else {
            copyFromBuffer(0, m_recordSize);
        }
        parseRecord();
        return true;
    }

    void readRecords(bool mini)
    {
        if (mini)
            readMiniStreamRecords();
        else
            while (nextRecord()) { }
    }

    // ------------------------------------------------------------ records

    quint16 recordU16(int at) const { return qFromLittleEndian<quint16>(m_record.data() + at); }
    quint32 recordU32(int at) const { return qFromLittleEndian<quint32>(m_record.data() + at); }

    // FreeXL reads `count` bytes at `at` of the current record: past its end they are the
    // bytes of earlier records, then of whatever follows its buffer.
    void withinRecord(qint64 at, qint64 count, const char *what) const
    {
        if (at + count > qint64(m_recordSize))
            throw Fault { QStringLiteral("%1 do registro na posição %2 passa do fim do registro (%3 bytes).")
                    .arg(QString::fromUtf8(what)).arg(m_recordStart).arg(m_recordSize) };
    }

    // A text's length and option bytes: FreeXL reads them wherever they fall, past the
    // record from the bytes earlier records left in its buffer (as modelled here), past its
    // buffer from whatever follows it.
    void inRecordBuffer(qint64 at, qint64 count, const char *what) const
    {
        if (at + count > kRecordBytes)
            withinRecord(at, count, what);
    }

    // FreeXL's get_unicode_params: the option byte of a text and the sizes of its extras;
    // gives where the characters start, whether they take two bytes, what follows them.
    struct TextHead
    {
        quint32 start = 1;
        bool wide = false;
        quint32 extra = 0;
    };
    TextHead textHead(qint64 at, const char *what) const
    {
        inRecordBuffer(at, 1, what);
        const uchar options = m_record[at];
        TextHead head;
        head.wide = options & 0x01;
        quint32 runs = 0;
        quint32 phonetic = 0;
        if (options & 0x08) {
            inRecordBuffer(at + head.start, 2, what);
            runs = recordU16(int(at + head.start));
            head.start += 2;
        }
        if (options & 0x04) {
            inRecordBuffer(at + head.start, 4, what);
            phonetic = recordU32(int(at + head.start));
            head.start += 4;
        }
        head.extra = phonetic + runs * 4;
        return head;
    }

    // FreeXL's parse_SST for an SST record and the CONTINUE records after it: a string cut at
    // a record's end goes on in the next one, and what follows a string (its formatting runs
    // and phonetic data) is skipped, into the next record if need be.
    void parseSst()
    {
        static const char what[] = "um texto da tabela de textos compartilhados (SST)";
        qint64 at = 0;
        if (!m_sstStarted) {
            m_sstCount = recordU32(4);
            if (m_sstCount > 1024 * 1024)
                throw FreexlRefuses {};
            m_sstStarted = true;
            at = 8;
        } else if (m_sstLength > 0) {
            // The rest of the cut string, after a new option byte.
            const bool wide = m_record[0] & 0x01;
            ++at;
            const quint32 rest = m_sstLength - m_sstDone;
            if (!wide) {
                if (at + rest > qint64(m_recordSize))
                    throw FreexlRefuses {};
                at += rest;
            } else {
                withinRecord(at, qint64(rest) * 2, what);
                at += qint64(rest) * 2;
            }
            at += m_sstSkip;
            const quint32 nextSkip = at >= qint64(m_recordSize) ? quint32(at - m_recordSize) : 0;
            m_sstLength = 0;
            m_sstDone = 0;
            m_sstSkip = nextSkip;
            m_sstNextSkip = 0;
            ++m_sstIndex;
        }
        for (quint32 i = m_sstIndex; i < m_sstCount; ++i) {
            if (quint32(at) >= m_recordSize)
                return;
            at += m_sstNextSkip;
            inRecordBuffer(at, 2, what);
            const quint32 length = recordU16(int(at));
            at += 2;
            const TextHead head = textHead(at, what);
            at += head.start;
            m_sstSkip = head.extra;
            m_sstNextSkip = 0;
            m_sstDone = 0;
            m_sstLength = length;
            const quint32 required = head.wide ? length * 2 : length;
            const quint32 available = quint32(qint64(m_recordSize) - at);
            if (required > available) {
                // Cut at the record's end: the rest comes in the next CONTINUE record.
                m_sstDone = head.wide ? available / 2 : available;
                return;
            }
            if (length == 0)
                throw FreexlRefuses {};
            withinRecord(at, required, what);
            at += required;
            at += m_sstSkip;
            const quint32 nextSkip = at >= qint64(m_recordSize) ? quint32(at - m_recordSize) : 0;
            m_sstLength = 0;
            m_sstDone = 0;
            m_sstSkip = 0;
            m_sstNextSkip = nextSkip;
            m_sstIndex = i + 1;
        }
    }

    // A text's length-counted characters (a LABEL, a BIFF8 FORMAT): FreeXL takes as many as
    // the record says, with no regard to its size; the count is 16-bit, so a damaged one
    // reads up to 128 KiB past the record.
    QString recordText(qint64 at, quint32 length, const char *what)
    {
        const TextHead head = textHead(at, what);
        if (length == 0)
            throw FreexlRefuses {};
        withinRecord(at + head.start, qint64(length) * (head.wide ? 2 : 1), what);
        QString text;
        for (quint32 i = 0; i < length; ++i)
            text += QChar(head.wide ? recordU16(int(at + head.start + 2 * i)) : m_record[at + head.start + i]);
        return text;
    }

    // FreeXL's check_format: a number format showing a date, a date-time or a time, by the
    // letters it holds (up to a null).
    static Kind formatKind(const QString &format)
    {
        int y = 0, m = 0, d = 0, h = 0, s = 0;
        for (const QChar c : format) {
            if (c.isNull())
                break;
            switch (c.unicode()) {
            case 'Y': case 'y': ++y; break;
            case 'M': case 'm': ++m; break;
            case 'D': case 'd': ++d; break;
            case 'H': case 'h': ++h; break;
            case 'S': case 's': ++s; break;
            default: break;
            }
        }
        if (y && m && d && h)
            return Kind::DateTime;
        if ((y && m) || (m && d))
            return Kind::Date;
        if ((h && m) || (m && s))
            return Kind::Time;
        return Kind::Number;
    }

    // FreeXL's check_xf_datetime_58: how a number in cell format `xf` is held. Its table
    // keeps 8192 cell formats but counts every XF record, and it reads a format past the
    // table for a cell that names one beyond it.
    Kind numberKind(quint16 xf, quint32 row, quint16 column)
    {
        if (xf >= m_xfCount)
            return Kind::Number;
        if (xf >= kMaxXf)
            throw Fault { QStringLiteral("a célula %1 da planilha \"%2\" usa o formato de célula (XF) %3, além dos "
                "%4 que a leitura de .xls guarda (registro na posição %5).").arg(cellName(row, column), activeName())
                    .arg(xf).arg(kMaxXf).arg(m_recordStart) };
        const quint16 format = m_xfFormats.at(xf);
        switch (format) {
        case 14: case 15: case 16: case 17: return Kind::Date;
        case 18: case 19: case 20: case 21: case 45: case 46: case 47: return Kind::Time;
        case 22: return Kind::DateTime;
        default: break;
        }
        for (const auto &f : m_dateFormats)
            if (f.first == format)
                return f.second;
        return Kind::Number;
    }

    static QString cellName(quint32 row, quint16 column)
    {
        QString letters;
        for (quint32 c = quint32(column) + 1; c > 0; c = (c - 1) / 26)
            letters.prepend(QChar(u'A' + (c - 1) % 26));
        return letters + QString::number(quint64(row) + 1);
    }

    QString activeName() const { return m_active < 0 ? QString() : m_sheets.at(m_active).name; }

    // FreeXL's check_already_done and check_undeclared_dimension: whether it skips a cell
    // record of the active sheet (a sheet without DIMENSION only grows to hold the cell).
    bool skipsCell(quint32 row, quint16 column)
    {
        if (m_active < 0)
            return false;
        Sheet &sheet = m_sheets[m_active];
        if (sheet.done)
            return true;
        if (sheet.dimensioned)
            return false;
        if (row > sheet.rows)
            sheet.rows = row;
        if (column > sheet.columns)
            sheet.columns = column;
        return true;
    }

    // FreeXL's set_*_value: a value replaces a text the cell held without freeing it. A
    // cell outside the active sheet's array refuses the file, but a LABEL's text, made
    // before, is lost by then.
    void setCell(quint32 row, quint16 column, bool text, bool label = false)
    {
        if (m_active < 0) {
            if (label)
                throw Fault { QStringLiteral("o texto da célula %1 (LABEL) do registro na posição %2 não pertence a "
                    "planilha alguma.").arg(cellName(row, column)).arg(m_recordStart) };
            throw FreexlRefuses {};
        }
        Sheet &sheet = m_sheets[m_active];
        if (!sheet.cells || row >= sheet.rows || column >= sheet.columns) {
            if (label)
                throw Fault { QStringLiteral("o texto da célula %1 (LABEL) do registro na posição %2 fica fora das "
                    "dimensões da planilha \"%3\".").arg(cellName(row, column)).arg(m_recordStart).arg(sheet.name) };
            throw FreexlRefuses {};
        }
        const quint64 key = (quint64(row) << 16) | column;
        if (sheet.texts.contains(key))
            throw Fault { QStringLiteral("a célula %1 da planilha \"%2\" aparece mais de uma vez (registro na posição "
                "%3).").arg(cellName(row, column), sheet.name).arg(m_recordStart) };
        if (text)
            sheet.texts.insert(key);
    }

    // The cell records FreeXL reads: NUMBER, RK and MULRK (numbers, held as texts in a date
    // or time format), BOOLERR, LABEL (a text) and LABELSST (a shared text, not its own).
    void parseCell()
    {
        const quint16 type = m_recordType;
        if (type == kLabelSst && m_biffVersion != 8)
            return;
        if (m_active >= 0 && m_sheets.at(m_active).done)
            return;
        const quint32 row = recordU16(0);
        quint16 column = recordU16(2);
        if (skipsCell(row, column))
            return;
        if (type == kNumber) {
            setCell(row, column, numberKind(recordU16(4), row, column) != Kind::Number);
        } else if (type == kRk) {
            setCell(row, column, numberKind(recordU16(4), row, column) != Kind::Number);
        } else if (type == kMulRk) {
            for (quint32 at = 4; at + 6 < m_recordSize; at += 6, ++column)
                setCell(row, column, numberKind(recordU16(int(at)), row, column) != Kind::Number);
        } else if (type == kBoolErr || type == kLabelSst) {
            setCell(row, column, false);
        } else if (type == kLabel) {
            const quint32 length = recordU16(6);
            if (m_biffVersion == 5)
                withinRecord(8, length, "o texto da célula (LABEL)");
            else
                recordText(8, length, "o texto da célula (LABEL)");
            setCell(row, column, true, true);
        }
    }

    // FreeXL's parse_biff_record, for what decides its sheets and their cell arrays (BOF and
    // EOF, which make a sheet active; SHEET; DIMENSION), the records whose texts it reads
    // with a length of their own (SST and its CONTINUE records, FORMAT, LABEL) and the
    // cells it holds as texts (XF, FORMAT and the cell records). Its other records change
    // none of that. In the second pass it skips SST, FORMAT, XF and DIMENSION, and a SHEET
    // record makes the next sheet active.
    void parseRecord()
    {
        const quint32 start = m_offset;
        m_recordStart = start;
        m_offset += m_recordSize + 4;
        if (m_recordType == kContinue) {
            if (m_previousType == kSst && !m_secondPass)
                parseSst();
            return;
        }
        m_previousType = m_recordType;
        if (m_okBof == -1) {
            if (m_recordType != kBof)
                throw FreexlRefuses {};
            const quint16 version = recordU16(0);
            if (version == 0x0500)
                m_biffVersion = 5;
            else if (version == 0x0600)
                m_biffVersion = 8;
            else
                throw FreexlRefuses {};
            m_okBof = 1;
            return;
        }
        if (m_okBof == 0) {
            if (m_recordType != kBof)
                throw FreexlRefuses {};
            m_okBof = 1;
            m_active = -1;
            for (int i = 0; i < m_sheets.size(); ++i) {
                if (m_sheets.at(i).offset == start) {
                    m_active = i;
                    break;
                }
            }
            return;
        }
        switch (m_recordType) {
        case kEof:
            m_okBof = 0;
            return;
        case kSst:
            if (!m_secondPass)
                parseSst();
            return;
        case kSheet:
            if (m_secondPass)
                m_active = m_active < 0 ? (m_sheets.isEmpty() ? -1 : 0) : (m_active + 1 < m_sheets.size() ? m_active + 1 : -1);
            else
                addSheet();
            return;
        case kDimension:
            if (!m_secondPass)
                dimension(start);
            return;
        case kFormat:
            if (!m_secondPass)
                format();
            return;
        case kXf:
            if (!m_secondPass) {
                if (m_xfCount < kMaxXf)
                    m_xfFormats << recordU16(2);
                ++m_xfCount;
            }
            return;
        case kNumber:
        case kBoolErr:
        case kRk:
        case kMulRk:
        case kLabel:
        case kLabelSst:
            parseCell();
            return;
        default:
            return;
        }
    }

    void addSheet()
    {
        Sheet sheet;
        sheet.offset = recordU32(0);
        const int length = m_record[6];
        if (length == 0)
            throw FreexlRefuses {};
        if (m_biffVersion == 5) {
            sheet.name = QString::fromLatin1(reinterpret_cast<const char *>(m_record.data()) + 7, length);
        } else if (m_record[7] == 0) {
            sheet.name = QString::fromLatin1(reinterpret_cast<const char *>(m_record.data()) + 8, length);
        } else {
            for (int i = 0; i < length; ++i)
                sheet.name += QChar(recordU16(8 + 2 * i));
        }
        m_sheets << sheet;
    }

    void dimension(quint32 start)
    {
        quint32 rows = 0;
        quint16 columns = 0;
        if (m_biffVersion == 8) {
            rows = recordU32(4);
            columns = recordU16(10);
        } else {
            rows = recordU16(2);
            columns = recordU16(6);
        }
        if (m_active < 0)
            return;
        Sheet &sheet = m_sheets[m_active];
        sheet.rows = rows;
        sheet.columns = columns;
        allocateCells(sheet, [&] {
            return QStringLiteral("a planilha \"%1\" declara suas dimensões mais de uma vez (registro DIMENSION "
                "na posição %2).").arg(sheet.name).arg(start);
        });
        sheet.dimensioned = true;
    }

    // A FORMAT record: in BIFF5 FreeXL reads its text from the length byte on (which it
    // takes as the text's first character).
    void format()
    {
        const quint16 index = recordU16(0);
        QString text;
        if (m_biffVersion == 5)
            text = QString::fromLatin1(reinterpret_cast<const char *>(m_record.data()) + 3, m_record[3]);
        else
            text = recordText(4, recordU16(2), "o texto do formato (FORMAT)");
        const Kind kind = formatKind(text);
        if (kind != Kind::Number && m_dateFormats.size() < kMaxFormats)
            m_dateFormats << qMakePair(index, kind);
    }

    // FreeXL's allocate_cells: a new array replaces the sheet's without freeing it. So a
    // sheet that has one already is a fault, told by `fault`, even when FreeXL then gives
    // up on a size too large: the sheet's rows and columns have changed by then, and
    // FreeXL frees the old array walking the new size.
    template<typename Why>
    void allocateCells(Sheet &sheet, Why fault)
    {
        if (sheet.cells)
            throw Fault { fault() };
        if (16.0 * double(sheet.rows) * double(sheet.columns) > kMaxCellBytes)
            throw FreexlRefuses {};
        sheet.cells = sheet.rows * quint32(sheet.columns) != 0;
    }

    // After its first pass FreeXL gives every sheet without a DIMENSION record one row and
    // column more than its last cell, but makes the array for the sheet active at the end
    // of the pass, whichever that is: that sheet's cells are dropped (and their memory
    // lost), and the undimensioned sheet gets none.
    void sizeUndimensionedSheets()
    {
        for (Sheet &sheet : m_sheets) {
            if (sheet.dimensioned) {
                sheet.done = true;
                continue;
            }
            sheet.rows += 1;
            sheet.columns += 1;
            if (m_active < 0)
                throw FreexlRefuses {};
            Sheet &active = m_sheets[m_active];
            allocateCells(active, [&] {
                return QStringLiteral("a planilha \"%1\" não declara suas dimensões (registro DIMENSION), e as células "
                    "da planilha \"%2\" se perderiam.").arg(sheet.name, active.name);
            });
            sheet.dimensioned = true;
            m_secondPass = true;
        }
    }
};

} // namespace

QString xlsFaultForFreexl(const QByteArray &bytes)
{
    FreexlWalk walk(bytes);
    try {
        walk.run();
    } catch (const FreexlRefuses &) {
        return {};
    } catch (const Fault &fault) {
        return fault.why;
    }
    return {};
}

} // namespace vqt
