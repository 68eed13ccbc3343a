#include "table/Csv.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace table {

namespace {

constexpr std::size_t kBlock = 1 << 20;

} // namespace

CsvReader::CsvReader(int fd, char separator)
    : m_fd(fd)
    , m_sep(separator)
{
    m_buffer.resize(kBlock);
}

bool CsvReader::fill()
{
    if (m_eof)
        return false;
    // Keep the unparsed bytes; grow only for a record longer than the buffer.
    if (m_pos > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_size - m_pos);
        m_size -= m_pos;
        m_pos = 0;
    }
    if (m_size == m_buffer.size())
        m_buffer.resize(m_buffer.size() * 2);
    for (;;) {
        const ssize_t got = ::read(m_fd, m_buffer.data() + m_size, m_buffer.size() - m_size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            m_eof = true;
            return false;
        }
        m_size += std::size_t(got);
        return true;
    }
}

CsvReader::Status CsvReader::damaged(qint64 line, const QString& what)
{
    m_error = QStringLiteral("line %1: %2").arg(QString::number(line), what);
    return Status::Damaged;
}

CsvReader::Status CsvReader::next()
{
    // Parse from the start of the record again after each refill: the buffer moves.
    for (;;) {
        std::vector<Span>& spans = m_spans;
        spans.clear();
        m_unquoted.clear();
        std::size_t i = m_pos;
        qint64 line = m_line;
        const qint64 startLine = m_line;
        if (i == m_size && (m_eof || !fill()))
            return Status::End;
        i = m_pos;
        bool needMore = false;
        std::size_t end = 0;    // end of the record's fields
        std::size_t ending = 0; // length of its line end
        for (;;) {
            if (i == m_size) {
                if (!m_eof) {
                    needMore = true;
                    break;
                }
                spans.push_back({i, 0, false});
                end = i;
                break;
            }
            if (m_buffer[i] == '"') {
                const qint64 quoteLine = line;
                const std::size_t from = m_unquoted.size();
                std::size_t j = i + 1;
                bool closed = false;
                while (j < m_size) {
                    const char c = m_buffer[j];
                    if (c == '"') {
                        if (j + 1 == m_size && !m_eof)
                            break; // a doubled quote may follow
                        if (j + 1 < m_size && m_buffer[j + 1] == '"') {
                            m_unquoted += '"';
                            j += 2;
                            continue;
                        }
                        closed = true;
                        ++j;
                        break;
                    }
                    if (c == '\n')
                        ++line;
                    m_unquoted += c;
                    ++j;
                }
                if (!closed) {
                    if (!m_eof) {
                        needMore = true;
                        break;
                    }
                    return damaged(quoteLine, QStringLiteral("a quoted field is never closed"));
                }
                spans.push_back({from, m_unquoted.size() - from, true});
                i = j;
                if (i == m_size && !m_eof) {
                    needMore = true;
                    break;
                }
                if (i == m_size) {
                    end = i;
                    break;
                }
                const char after = m_buffer[i];
                if (after == m_sep) {
                    ++i;
                    continue;
                }
                if (after == '\n' || after == '\r') {
                    end = i;
                } else {
                    return damaged(line, QStringLiteral("text after the closing quote of a field"));
                }
            } else {
                std::size_t j = i;
                while (j < m_size && m_buffer[j] != m_sep && m_buffer[j] != '\n' && m_buffer[j] != '\r') {
                    if (m_buffer[j] == '"')
                        return damaged(line, QStringLiteral("a quote inside a field that is not quoted"));
                    ++j;
                }
                if (j == m_size && !m_eof) {
                    needMore = true;
                    break;
                }
                spans.push_back({i, j - i, false});
                i = j;
                if (i < m_size && m_buffer[i] == m_sep) {
                    ++i;
                    continue;
                }
                end = i;
                if (i == m_size)
                    break;
            }
            // A line end: "\n" or "\r\n" (a lone "\r" as well).
            if (m_buffer[end] == '\r') {
                if (end + 1 == m_size && !m_eof) {
                    needMore = true;
                    break;
                }
                ending = end + 1 < m_size && m_buffer[end + 1] == '\n' ? 2 : 1;
            } else {
                ending = 1;
            }
            break;
        }
        if (needMore) {
            if (!fill() && m_pos == m_size)
                return Status::End;
            continue;
        }
        m_fields.clear();
        for (const Span& s : spans)
            m_fields.emplace_back(s.unquoted ? std::string_view(m_unquoted).substr(s.from, s.length)
                                             : std::string_view(m_buffer).substr(s.from, s.length));
        m_raw = std::string_view(m_buffer).substr(m_pos, end - m_pos);
        m_lineEnd = std::string_view(m_buffer).substr(end, ending);
        m_recordLine = startLine;
        m_pos = end + ending;
        m_line = line + (ending > 0 ? 1 : 0);
        return Status::Record;
    }
}

void AppendCsvField(std::string& out, std::string_view field, char separator)
{
    bool plain = true;
    for (const char c : field)
        if (c == separator || c == '"' || c == '\r' || c == '\n') {
            plain = false;
            break;
        }
    if (plain) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace table
