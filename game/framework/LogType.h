#pragma once

// Kinds of log line, in the settings' numbering; the settings name the least severe kind written.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
