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
        if (m_workbookSize <= m_miniCutOff)
            readMiniStreamRecords();
        else
            readStreamRecords();
        sizeUndimensionedSheets();
    }

private:
    const QByteArray &m_bytes;
    quint32 m_sectorSize = 0;
    QList<quint32> m_fat;
    quint32 m_miniCutOff = 0;
    quint32 m_rootStart = 0;
    quint32 m_rootSize = 0;
    quint32 m_workbookStart = 0;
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
    // damaged size (up to 65535) reads past the entry, the sector and then that buffer.
    // Every entry of the sector is checked (the ones after the workbook's too, which
    // refuses no well-formed file: the format counts the name's terminator within 64 bytes).
    void findWorkbookStream()
    {
        const quint32 directory = u32(0x30);
        if (!sectorInFile(directory))
            throw FreexlRefuses {};
        const quint32 at = sectorPosition(directory);
        const quint32 entries = m_sectorSize / kEntryBytes;
        for (quint32 entry = 0; entry < entries; ++entry) {
            const quint32 entryAt = at + entry * kEntryBytes;
            const quint16 nameSize = u16(entryAt + 64);
            if (nameSize > kNameBytes)
                throw Fault { QStringLiteral("o diretório do arquivo está danificado: a entrada %1 (posição %2) declara "
                    "um nome de %3 bytes, mais que os %4 do campo.").arg(entry).arg(entryAt).arg(nameSize).arg(kNameBytes) };
        }
        for (quint32 entry = 0; entry < entries; ++entry) {
            const quint32 entryAt = at + entry * kEntryBytes;
            const std::optional<QString> name = entryName(entryAt, u16(entryAt + 64));
            if (!name)
                throw FreexlRefuses {}; // its UTF-16 conversion fails
            if (*name == u"Root Entry") {
                m_rootStart = u32(entryAt + 116);
                m_rootSize = u32(entryAt + 120);
            }
            if (*name == u"Workbook" || *name == u"Book") {
                m_workbookStart = u32(entryAt + 116);
                m_workbookSize = u32(entryAt + 120);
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
    // allocation of the size the root entry declares, before it reads a sector; then it
    // reads the workbook's records from the mini stream's start, bounded by the workbook's
    // size and not by the mini stream's.
    void readMiniStreamRecords()
    {
        QByteArray mini;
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

    void readStreamRecords()
    {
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

    // The text of a LABEL (a cell's own text) or, in BIFF8, a FORMAT record: FreeXL takes as
    // many characters as the record says, with no regard to its size; the count is 16-bit,
    // so a damaged one reads up to 128 KiB past the record.
    void checkRecordText()
    {
        if (m_recordType == kLabel) {
            const quint32 length = recordU16(6);
            if (m_biffVersion == 5) {
                withinRecord(8, length, "o texto da célula (LABEL)");
                return;
            }
            const TextHead head = textHead(8, "o texto da célula (LABEL)");
            if (length == 0)
                throw FreexlRefuses {};
            withinRecord(8 + head.start, qint64(length) * (head.wide ? 2 : 1), "o texto da célula (LABEL)");
        } else if (m_recordType == kFormat && m_biffVersion == 8) {
            const quint32 length = recordU16(2);
            const TextHead head = textHead(4, "o texto do formato (FORMAT)");
            if (length == 0)
                throw FreexlRefuses {};
            withinRecord(4 + head.start, qint64(length) * (head.wide ? 2 : 1), "o texto do formato (FORMAT)");
        }
    }

    // FreeXL's parse_biff_record (first pass), for what decides its sheets and their cell
    // arrays (BOF and EOF, which make a sheet active; SHEET; DIMENSION) and for the records
    // whose texts it reads with a length of their own (SST and its CONTINUE records, LABEL,
    // FORMAT). Its other records change none of that. A LABEL is checked wherever it stands,
    // though FreeXL skips some (in a sheet already read): a well-formed LABEL always passes.
    void parseRecord()
    {
        const quint32 start = m_offset;
        m_recordStart = start;
        m_offset += m_recordSize + 4;
        if (m_recordType == kContinue) {
            if (m_previousType == kSst)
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
        if (m_recordType == kEof) {
            m_okBof = 0;
            return;
        }
        if (m_recordType == kSst) {
            parseSst();
            return;
        }
        checkRecordText();
        if (m_recordType == kSheet) {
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
            return;
        }
        if (m_recordType == kDimension) {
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
            if (sheet.dimensioned)
                continue;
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
