#include "app/event_log.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/core/time.h"

namespace game {
namespace {

// The open file (null when closed) and one line buffer reused for every event, so writing an
// event allocates nothing once the buffer has grown to the longest line.
std::FILE* gFile = nullptr;
std::string gLine;

void AppendEscaped(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
                    out += code;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendInt(std::string& out, int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void AppendValue(std::string& out, const EventValue& value) {
    switch (value.kind()) {
        case EventValue::Kind::Int:
            AppendInt(out, value.AsInt());
            break;
        case EventValue::Kind::Real: {
            // JSON has no NaN or infinity; such a value is written as null rather than breaking
            // the line for every reader.
            const double real = value.AsReal();
            if (!std::isfinite(real)) {
                out += "null";
                break;
            }
            char digits[32];
            const auto result = std::to_chars(digits, digits + sizeof digits, real);
            out.append(digits, result.ptr);
            break;
        }
        case EventValue::Kind::Bool:
            out += value.AsBool() ? "true" : "false";
            break;
        case EventValue::Kind::Text:
            AppendEscaped(out, value.AsText());
            break;
    }
}

}  // namespace

bool EventLog::Open(const std::string& path, std::string& error) {
    Close();
    gFile = std::fopen(path.c_str(), "w");
    if (!gFile) {
        error = "cannot write the events file " + path + ": " + std::strerror(errno);
        return false;
    }
    // Full buffering: events reach the disk in large writes, never once per line.
    std::setvbuf(gFile, nullptr, _IOFBF, 1 << 16);
    gLine.reserve(512);
    return true;
}

bool EventLog::IsOpen() {
    return gFile != nullptr;
}

void EventLog::Write(std::string_view name, std::initializer_list<EventField> fields) {
    if (!gFile) return;
    gLine.clear();
    gLine += "{\"frame\":";
    AppendInt(gLine, engine::Time::frameCount());
    gLine += ",\"event\":";
    AppendEscaped(gLine, name);
    for (const EventField& field : fields) {
        gLine += ',';
        AppendEscaped(gLine, field.key);
        gLine += ':';
        AppendValue(gLine, field.value);
    }
    gLine += "}\n";
    std::fwrite(gLine.data(), 1, gLine.size(), gFile);
}

void EventLog::Flush() {
    if (gFile) std::fflush(gFile);
}

void EventLog::Close() {
    if (!gFile) return;
    std::fclose(gFile);
    gFile = nullptr;
}

}  // namespace game
