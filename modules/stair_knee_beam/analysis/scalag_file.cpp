#include "modules/stair_knee_beam/analysis/scalag_file.h"

#include <string>

#include "common/util/numeri_input.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

void corto(rt::TextFileReader& f, const char* cosa, int righe) {
    if (f.lines_left() < static_cast<std::size_t>(righe))
        rt::raise(rt::kPastEndOfFile, "\"" + f.path().string() + "\": the stair's " + cosa + " need " +
                                          std::to_string(righe) + " lines after line " +
                                          std::to_string(f.lines_read()) + ", the file has " +
                                          std::to_string(f.lines_left()));
}

// A switch line: a whole number from 0 to `massimo` (a check box holds 0, 1 or 2, an option 0
// or 1); anything else makes the file unreadable.
int interruttore(rt::TextFileReader& f, const char* nome, int massimo) {
    const std::string riga = rt::trim(f.read_line());
    std::string t = riga;
    for (char& c : t)
        if (c == ',') c = '.';
    const std::optional<double> v = rt::try_number(t, '.');
    if (!v || *v < 0 || *v > massimo || *v != static_cast<int>(*v))
        rt::raise(rt::kInvalidCall, "\"" + f.path().string() + "\" line " + std::to_string(f.lines_read()) + ": " +
                                        nome + " reads \"" + riga + "\", not 0 … " + std::to_string(massimo));
    return static_cast<int>(*v);
}

// A number as Print # puts it (a blank or the minus, the number, a blank), with the point
// whatever the user's separator, so that the file reads the same everywhere.
void scrivi_numero(rt::TextFileWriter& f, double v) {
    std::string t = rt::number_text(v);
    for (char& c : t)
        if (c == ',') c = '.';
    f.write_line((v < 0 ? "" : " ") + t + " ");
}

}  // namespace

void ScriviCorpoScalaG(rt::TextFileWriter& f, const DatiScalaG& d) {
    for (int s : {d.ModoCarichi, d.ModoTensioni, d.InsArmatureAuto, d.SolaioAlleggerito, d.OpzioneSfalsamento,
                  d.AzioniSolaioAdiacente, d.PosizioneTestataDx, d.PosizioneTestataSx, d.MetodoCalcolo})
        scrivi_numero(f, s);
    for (int v : d.Favorevole) scrivi_numero(f, v);
    for (const std::string& t : d.TXT_Dati) f.write_line(TestoScrittoScalaG(t));
}

DatiScalaG LeggiCorpoScalaG(rt::TextFileReader& f, char sep) {
    corto(f, "data", kRigheCorpoScalaG);
    DatiScalaG d;
    d.ModoCarichi = interruttore(f, "ModoCarichi", 1);
    d.ModoTensioni = interruttore(f, "ModoTensioni", 1);
    d.InsArmatureAuto = interruttore(f, "InsArmatureAuto", 1);
    d.SolaioAlleggerito = interruttore(f, "chkTipoSol", 2);
    d.OpzioneSfalsamento = interruttore(f, "OpzioneSfalsamento", 1);
    d.AzioniSolaioAdiacente = interruttore(f, "chkSolOrto", 2);
    d.PosizioneTestataDx = interruttore(f, "chkPosTestDx", 2);
    d.PosizioneTestataSx = interruttore(f, "chkPosTestSx", 2);
    d.MetodoCalcolo = interruttore(f, "MetodoCalcolo", 1);
    for (int& v : d.Favorevole) v = interruttore(f, "chkFav", 2);
    for (int i = 0; i < kNumCampiScalaG; ++i) {
        const std::string riga = f.read_line();
        if (i != kSgPesoTraveETompagno) d.TXT_Dati[static_cast<std::size_t>(i)] = TestoLettoScalaG(riga, sep);
    }
    LeggiDatiMaschera(d);
    return d;
}

void ScriviOpzioniScalaG(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture) {
    const auto b = [](bool v) { return v ? 1.0 : 0.0; };
    for (double v : {o.FiMinPrinc, o.FiMinPar, o.FiMinRipart, o.FiMinStaf, o.PassoMinStaf, o.AncorDiritto, o.AncorL,
                     o.AncorUncino, static_cast<double>(o.TipoEstremi), o.AncStaf, o.TaglioParete, o.TaglioSagomati,
                     o.LuceRipart, o.Cordolo, o.Lateriz, static_cast<double>(o.NumSezCampata), b(o.Intonaco),
                     b(o.Massetto), b(o.Pavimento), b(o.Tompagno), o.SpessIntonaco, o.PSIntonaco, o.SpessMassetto,
                     o.PSMassetto, o.SpessPavimento, o.PSPavimento, static_cast<double>(tipo_carico_finiture),
                     o.IncTompagno, o.AltTitolo, o.AltTesto, o.AltQuote, b(o.VincoliMf), b(o.VincoliMt)})
        scrivi_numero(f, v);
}

void LeggiOpzioniScalaG(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture) {
    corto(f, "options", kRigheOpzioniScalaG);
    StatoOpzioniModulo n = o;
    // Every line reads either decimal separator: "2,5" is two and a half, not the item "2".
    const auto decimale = [&f] { return LeggiOpzione(f); };
    const auto intero = [&f](const char* nome) { return LeggiOpzione16(f, nome); };
    n.OpzFiMinPrinc = intero("FiMinPrinc");
    n.OpzFiMinPar = intero("FiMinPar");
    n.OpzFiMinRipart = intero("FiMinRipart");
    n.OpzFiMinStaf = intero("FiMinStaf");
    n.OpzPassoMinStaf = intero("PassoMinStaf");
    n.OpzAncorDiritto = decimale();
    n.OpzAncorL = decimale();
    n.OpzAncorUncino = decimale();
    n.OpzTipoEstremi = rt::cint(intero("TipoEstremi"));
    n.OpzAncStaf = decimale();
    n.OpzTaglioParete = decimale();
    n.OpzTaglioSagomati = decimale();
    n.OpzLuceRipart = decimale();
    n.OpzCordolo = decimale();
    n.OpzLateriz = decimale();
    n.OpzNumSez = rt::cint(intero("NumSezCampata"));
    n.OpzIntonaco = decimale() != 0;
    n.OpzMassetto = decimale() != 0;
    n.OpzPavimento = decimale() != 0;
    n.OpzTompagno = decimale() != 0;
    n.OpzSpessIntonaco = decimale();
    n.OpzPSIntonaco = decimale();
    n.OpzSpessMassetto = decimale();
    n.OpzPSMassetto = decimale();
    n.OpzSpessPavimento = decimale();
    n.OpzPSPavimento = decimale();
    const int tipo = rt::cint(intero("TipoCaricoFiniture"));
    n.OpzIncTompagno = decimale();
    n.OpzAltTitolo = decimale();
    n.OpzAltTesto = decimale();
    n.OpzAltQuote = decimale();
    n.OpzVincoliMf = decimale() != 0;
    n.OpzVincoliMt = decimale() != 0;
    o = n;
    tipo_carico_finiture = tipo;
}

}  // namespace dunor
