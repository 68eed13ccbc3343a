// RFC 4180 records read from a file descriptor in blocks, one record at a time, so a table of any
// length is read in the memory of its longest record. Fields are byte views into the reader's buffer,
// valid until the next call; each record also gives its bytes exactly as read, so a row can be
// written back unchanged with columns appended.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace table {

class CsvReader {
public:
    // Reads `fd` (not closed here); `separator` ',' or '\t'.
    CsvReader(int fd, char separator);

    enum class Status { Record, End, Damaged };
    // The next record. After Damaged, error() names the line and what is wrong.
    Status next();

    const std::vector<std::string_view>& fields() const { return m_fields; }
    // The record's bytes as read, without its line end.
    std::string_view raw() const { return m_raw; }
    // The line end it had: "\r\n", "\n", or empty at the end of the file.
    std::string_view lineEnd() const { return m_lineEnd; }
    // The line the record starts on, from 1.
    qint64 line() const { return m_recordLine; }
    QString error() const { return m_error; }

private:
    bool fill(); // more bytes after the unparsed ones; false at the end of the file
    Status damaged(qint64 line, const QString& what);

    int m_fd;
    char m_sep;
    std::string m_buffer;
    std::size_t m_pos = 0;  // first unparsed byte
    std::size_t m_size = 0; // bytes in the buffer
    bool m_eof = false;
    qint64 m_line = 1; // the line at m_pos
    qint64 m_recordLine = 0;
    std::vector<std::string_view> m_fields;
    struct Span {
        std::size_t from;
        std::size_t length;
        bool unquoted; // in m_unquoted rather than in the buffer
    };
    std::vector<Span> m_spans;
    std::string m_unquoted; // the fields that were quoted, with their quotes taken off
    std::string_view m_raw;
    std::string_view m_lineEnd;
    QString m_error;
};

// Appends `field` to `out`, quoted when it holds the separator, a quote or a line break.
void AppendCsvField(std::string& out, std::string_view field, char separator);

} // namespace table
