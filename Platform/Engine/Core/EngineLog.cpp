#include "Platform/Engine/Core/EngineLog.h"

#include <cstdio>

namespace Engine {

namespace {
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<LogSink>& CurrentSink() {
    static std::shared_ptr<LogSink> sink = std::make_shared<StderrLogSink>();
    return sink;
}
}  // namespace

void StderrLogSink::Write(LogLevel level, std::string_view line) {
    const char* tag = level == LogLevel::Error ? "Error: " : level == LogLevel::Warning ? "Warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
}

void CapturingLogSink::Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(line)});
}

std::vector<CapturingLogSink::Line> CapturingLogSink::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> CapturingLogSink::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& line : lines_) texts.push_back(line.text);
    return texts;
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void EngineLog::Write(LogLevel level, std::string_view line) {
    std::shared_ptr<LogSink> sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    sink->Write(level, line);
}

void EngineLog::SetSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = sink ? std::move(sink) : std::make_shared<StderrLogSink>();
}

std::shared_ptr<LogSink> EngineLog::Sink() {
    std::lock_guard lock(SinkMutex());
    return CurrentSink();
}

}  // namespace Engine
