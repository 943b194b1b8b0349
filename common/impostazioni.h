#pragma once
// The settings file "Dunor.cfg" of the settings folder, one value a line:
//
//   1       "DUNOR " and the version that wrote it (not used)
//   2, 3    Intestazione, Committente (whole lines)
//   4 … 7   StampaIntest, StampaCoordVer, InserisciDominio, ModificaValori (0 or 1)
//   8, 9    SistemaUniMis ("ST" or "SI"), PercorsoLavori (only start-up takes it)
//   10 … 13 OpzAmbiente, OpzLegameCls, OpzLegameAcciaio, OpzZonaSismica (numbers)
//   14 … 25 GammaC, GammaS, KSigCRara, KSigCQP, KSigS2, EpsC2, EpsCu, EpsYd, EpsUd, KAcciaio,
//           WLim1, WLim2 (decimal texts in the user's locale; either separator is read)
//   26 on   module blocks: "***" and the module index, then that module's options
//
// Reading never trusts the file: a missing, short or malformed file changes no setting. The
// file is replaced atomically when it is written.
#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/text_file.h"

namespace dunor {

class FinestraCalcolo;

inline constexpr int kRigheGenerali = 25;

// Lines 1 to 9 at start-up (PercorsoLavori included). False, with nothing changed, when the file
// is missing, short or malformed.
bool LeggiGenerali(const std::filesystem::path& file);
// Lines 1 to 25 into the settings and, for a module index, the module's block into the open
// window (LeggiConfigModulo). "Gen" reads the 25 lines and calls no window. A file that cannot
// be read gives its message and changes nothing; false then.
bool LeggiConfig(std::string_view Modul);
// Before a run: the general lines and the limit-state block as "Dunor.cfg" holds them now
// (LeggiConfig "Gen"), and the open project's stored module options, as its file or the options
// dialog left them, made the working ones. A project's options are what its run uses and its
// save writes: the settings' block of the module gives a new project its options, never an open one.
void ImpostazioniDelCalcolo();
// A new project's module options: the block of window w's module in "Dunor.cfg" (the shipped one
// where the user's has none) read by w into the stored values, silently; a settings file that
// cannot be read leaves them as they were. The caller makes them the working ones.
void OpzioniDelProgramma(FinestraCalcolo& w);
// The same from a given file, without message: raises the rt::Error instead.
void LeggiConfigDa(const std::filesystem::path& file, std::string_view Modul, bool con_percorso_lavori);
// "Gen" rewrites the general lines and the limit-state block; a module index rewrites that
// module's block from the open window (appending it when the file has none). False, with the old
// file left as it was and a message shown, when it cannot be written.
bool SalvaConfig(std::string_view Modul);
// The 16 lines of the limit-state block (lines 10 to 25).
void LeggiParametriSL(rt::TextFileReader& f);
void SalvaParametriSL(rt::TextFileWriter& f);

// The settings file of the settings folder and the one shipped in the program folder.
std::filesystem::path FileConfig();
std::filesystem::path FileConfigFornito();
// The message of a settings file that cannot be read.
std::string MessaggioConfigNonValido();

}  // namespace dunor
