#pragma once
// The two logs of the settings folder. "Dunor.log" is the log of the run (header at start-up,
// module openings, the errors trapped by the calculation routines); "app.log" is the diagnostic
// log with a time stamp and a level on each line. Writing a log line never fails its caller: a
// missing folder or a locked file loses the line silently.
#include <string>
#include <string_view>

namespace dunor {

// Appends the text and a line end to PercorsoConfig & "Dunor.log".
void ScriviLogModulo(std::string_view testo);
// Appends "yyyy-mm-dd hh:nn:ss [LEVEL] text" to "C:\Dunor\app.log".
void ScriviLog(int livello, std::string_view testo);
// "DEBUG", "INFO", "WARN", "ERROR" for 1 … 4; empty for any other number.
std::string NomeLivelloLog(int livello);
// True when "debug.flag" stands in "C:\Dunor\"; false otherwise and on any error.
bool DiagnosticaAttiva();
// LivelloLog := 1 and "MODALITA DIAGNOSTICA ATTIVA" in diagnostic mode, else LivelloLog := 4.
void InizializzaLog();
// In diagnostic mode, the "==== INFO SISTEMA ====" block (version, computer, system, path).
void LogInfoSistema();
// Points the error trap of the calculation routines (rt::run_trapped) at "Dunor.log".
void CollegaLogErrori();

}  // namespace dunor
