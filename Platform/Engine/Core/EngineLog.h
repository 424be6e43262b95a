#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// Where the engine log goes. Replaceable; the default writes to standard error.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

class StderrLogSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
};

// Keeps every line with its level, for tests and tools that read the log back.
class CapturingLogSink final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
        friend bool operator==(const Line&, const Line&) = default;
    };
    void Write(LogLevel level, std::string_view line) override;
    std::vector<Line> Lines() const;
    std::vector<std::string> Texts() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

// The engine log.
class EngineLog {
public:
    static void Log(std::string_view line) { Write(LogLevel::Info, line); }
    static void LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void LogError(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);
    // Installs a sink; null restores the default.
    static void SetSink(std::shared_ptr<LogSink> sink);
    static std::shared_ptr<LogSink> Sink();
};

}  // namespace Engine
