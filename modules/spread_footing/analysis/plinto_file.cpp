#include "modules/spread_footing/analysis/plinto_file.h"

#include <string>

#include "common/util/numeri_input.h"
#include "modules/spread_footing/analysis/plinto_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

// A switch line: a whole number from 0 to `massimo`; anything else makes the file unreadable
// (a check box holds 0, 1 or 2, an option button 0 or 1).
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

}  // namespace

void ScriviCorpoPlinto(rt::TextFileWriter& f, const DatiPlinto& d) {
    for (int s : {d.MetodoCalcolo, d.ModoTensioni, d.CondizioniDrenate, d.OpDrenAbilitato, d.OpNonDrenAbilitato,
                  d.CheckFaldaAbilitato, d.ComboTerrenoAbilitato})
        f.write_number(s);
    f.write_line(d.TipoTerreno);
    for (int s : {d.FaldaPresente, d.CaricoLimiteEsercizio, d.EccSinistra, d.EccAlto, d.EscludiSporgenzaX,
                  d.EscludiSporgenzaY, d.EscludiCordolo})
        f.write_number(s);
    for (int v : d.Favorevole) f.write_number(v);
    for (const std::string& t : d.TestoDati) f.write_line(t);
}

DatiPlinto LeggiCorpoPlinto(rt::TextFileReader& f, char sep) {
    // Everything is in the file before anything is taken from it.
    if (f.lines_left() < static_cast<std::size_t>(kRigheCorpoPlinto))
        rt::raise(rt::kPastEndOfFile, "\"" + f.path().string() + "\": the footing's body needs " +
                                          std::to_string(kRigheCorpoPlinto) + " lines after line " +
                                          std::to_string(f.lines_read()) + ", the file has " +
                                          std::to_string(f.lines_left()));
    DatiPlinto d;
    d.MetodoCalcolo = interruttore(f, "MetodoCalcolo", 1);
    d.ModoTensioni = interruttore(f, "ModoTensioni", 1);
    d.CondizioniDrenate = interruttore(f, "CondizioniDrenate", 1);
    d.OpDrenAbilitato = interruttore(f, "OpDrenAbilitato", 1);
    d.OpNonDrenAbilitato = interruttore(f, "OpNonDrenAbilitato", 1);
    d.CheckFaldaAbilitato = interruttore(f, "CheckFaldaAbilitato", 1);
    d.ComboTerrenoAbilitato = interruttore(f, "ComboTerrenoAbilitato", 1);
    d.TipoTerreno = rt::trim(f.read_line());
    d.FaldaPresente = interruttore(f, "FaldaPresente", 2);
    d.CaricoLimiteEsercizio = interruttore(f, "CaricoLimiteEsercizio", 2);
    d.EccSinistra = interruttore(f, "EccSinistra", 1);
    d.EccAlto = interruttore(f, "EccAlto", 1);
    d.EscludiSporgenzaX = interruttore(f, "EscludiSporgenzaX", 2);
    d.EscludiSporgenzaY = interruttore(f, "EscludiSporgenzaY", 2);
    d.EscludiCordolo = interruttore(f, "EscludiCordolo", 2);
    for (int& v : d.Favorevole) v = interruttore(f, "Favorevole", 2);
    for (std::string& t : d.TestoDati) t = TestoLettoPlinto(f.read_line(), sep);
    AcquisisciParametriPlinto(d);
    return d;
}

void ScriviOpzioniPlinto(rt::TextFileWriter& f, const StatoOpzioniModulo& o) {
    for (double v : {o.FiMinPrinc, o.FiMinRipart, o.FiMinStaf, o.AncorDiritto, o.AncorL, o.AncorUncino})
        f.write_number(v);
    f.write_number(o.TipoEstremi);
    for (double v : {o.AncStaf, o.AltTitolo, o.AltTesto, o.AltQuote}) f.write_number(v);
}

void LeggiOpzioniPlinto(rt::TextFileReader& f, StatoOpzioniModulo& o) {
    if (f.lines_left() < static_cast<std::size_t>(kRigheOpzioniPlinto))
        rt::raise(rt::kPastEndOfFile, "\"" + f.path().string() + "\": the footing's options need " +
                                          std::to_string(kRigheOpzioniPlinto) + " lines after line " +
                                          std::to_string(f.lines_read()) + ", the file has " +
                                          std::to_string(f.lines_left()));
    StatoOpzioniModulo n = o;
    n.OpzFiMinPrinc = LeggiOpzione16(f, "FiMinPrinc");
    n.OpzFiMinRipart = LeggiOpzione16(f, "FiMinRipart");
    n.OpzFiMinStaf = LeggiOpzione16(f, "FiMinStaf");
    n.OpzAncorDiritto = LeggiOpzione(f);
    n.OpzAncorL = LeggiOpzione(f);
    n.OpzAncorUncino = LeggiOpzione(f);
    n.OpzTipoEstremi = rt::cint(LeggiOpzione16(f, "TipoEstremi"));
    n.OpzAncStaf = LeggiOpzione(f);
    n.OpzAltTitolo = LeggiOpzione(f);
    n.OpzAltTesto = LeggiOpzione(f);
    n.OpzAltQuote = LeggiOpzione(f);
    o = n;
}

}  // namespace dunor
