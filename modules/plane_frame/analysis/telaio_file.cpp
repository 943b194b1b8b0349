#include "modules/plane_frame/analysis/telaio_file.h"

#include <cmath>
#include <string>

#include "common/util/corpo_progetto.h"
#include "common/util/numeri_input.h"
#include "modules/plane_frame/analysis/telaio_input.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

void scrivi(rt::TextFileWriter& f, const ValoreTelaio& v) {
    if (v) f.write_number(*v);
    else f.write_line("");
}

void scrivi_codice(rt::TextFileWriter& f, ValoreTelaio& c) {
    c = CodiceEffettivo(c);
    f.write_number(*c);
}

ValoreTelaio leggi(rt::TextFileReader& f) {
    const std::string t = rt::trim(f.read_line());
    if (t.empty()) return std::nullopt;
    return NumeroTelaio(t);
}

std::string leggi_testo(rt::TextFileReader& f) { return rt::trim(f.read_line()); }

// A count of the file's boxes, a whole number within its bounds.
int conteggio(const rt::TextFileReader& f, const std::string& testo, const char* nome, int minimo, int massimo) {
    const double v = NumeroTelaio(testo);
    if (!(v >= minimo - 0.5 && v <= massimo + 0.5) || rt::cint(v) < minimo || rt::cint(v) > massimo)
        rt::raise(rt::kInvalidCall, "\"" + f.path().string() + "\": " + nome + " reads \"" + testo + "\", not " +
                                        std::to_string(minimo) + " … " + std::to_string(massimo));
    return rt::cint(v);
}

}  // namespace

int RigheCorpoTelaio(int np, int ni) {
    const int nc = np - 1;
    return 21 + np + nc + 6 * ni * nc + 4 * ni + 5 * ni * np;
}

namespace {

// Whether the arrays of np column lines and ni storeys, then the options, end where the file or
// its block does (the file's end, or the next block's "***" line). The reader stays where it was.
bool finisce_con(rt::TextFileReader& f, int np, int ni) {
    const std::size_t righe = static_cast<std::size_t>(RigheCorpoTelaio(np, ni) - 21 + kRigheOpzioniTelaio);
    if (f.lines_left() <= righe) return f.lines_left() == righe;
    const std::size_t da = f.lines_read();
    for (std::size_t k = 0; k < righe; ++k) f.read_line();
    const bool blocco = f.read_line().rfind("***", 0) == 0;
    f.back_to(da);
    return blocco;
}

// The count of column lines whose arrays the file holds. A frame saved right after "Nuovo" by an
// earlier version wrote the new count beside the arrays of the frame open before: when the
// written count does not end the body where the file ends and exactly one other does (with the
// storeys as written), the arrays are read as they stand, with that count. Any other file is
// read by its written count.
int pilastri_del_file(rt::TextFileReader& f, int np, int ni) {
    if (finisce_con(f, np, ni)) return np;
    int trovato = np, quanti = 0;
    for (int k = kMinPilastriTelaio; k <= kMaxPilastriTelaio; ++k)
        if (k != np && finisce_con(f, k, ni)) {
            trovato = k;
            ++quanti;
        }
    return quanti == 1 ? trovato : np;
}

}  // namespace

void ScriviCorpoTelaio(rt::TextFileWriter& f, DatiTelaio& d) {
    for (int s : {d.ModoCarichi, d.ModoTensioni, d.CarichiVerticali, d.CarichiOrizzontali, d.CarichiNodali,
                  d.MetodoCalcolo})
        f.write_number(s);
    // As shown: the reader takes a number with either separator, and a text that is no number
    // ("97,5 x") must not turn into another one.
    for (const std::string& t : d.TestoDati) f.write_line(t);
    const auto ix = [](int i) { return static_cast<std::size_t>(i); };
    for (int i = 1; i <= d.NumPilastri; ++i) scrivi(f, d.NomePilastro[ix(i)]);
    for (int j = 1; j <= d.NumCampate; ++j) scrivi(f, d.LuceTrave[ix(j)]);
    for (int s = 1; s <= d.NumImpalcati; ++s)
        for (int j = 1; j <= d.NumCampate; ++j) {
            scrivi(f, d.BaseTrave[ix(s)][ix(j)]);
            scrivi(f, d.AltezzaTrave[ix(s)][ix(j)]);
            scrivi(f, d.CaricoPermTrave[ix(s)][ix(j)]);
            scrivi(f, d.CaricoVarTrave[ix(s)][ix(j)]);
            scrivi_codice(f, d.CodiceCaricoTrave[ix(s)][ix(j)]);
            f.write_line(d.FavorevoleTrave[ix(s)][ix(j)]);
        }
    for (int s = 1; s <= d.NumImpalcati; ++s) {
        scrivi(f, d.LuceRitto[ix(s)]);
        scrivi(f, d.ForzaOrizzontale[ix(s)]);
        scrivi_codice(f, d.CodiceForzaOrizz[ix(s)]);
        f.write_line(d.FavorevoleForzaOrizz[ix(s)]);
    }
    for (int s = 1; s <= d.NumImpalcati; ++s)
        for (int i = 1; i <= d.NumPilastri; ++i) {
            scrivi(f, d.BaseRitto[ix(s)][ix(i)]);
            scrivi(f, d.AltezzaRitto[ix(s)][ix(i)]);
            scrivi(f, d.MomentoNodo[ix(s)][ix(i)]);
            scrivi_codice(f, d.CodiceMomentoNodo[ix(s)][ix(i)]);
            f.write_line(d.FavorevoleMomentoNodo[ix(s)][ix(i)]);
        }
}

DatiTelaio LeggiCorpoTelaio(rt::TextFileReader& f, char sep) {
    RichiediRighe(f, 21, "the plane frame's body needs");
    DatiTelaio d;
    LetturaCorpo c(f, sep, TestoCasellaLetto);
    c.interruttore("ModoCarichi", d.ModoCarichi, 1);
    c.interruttore("ModoTensioni", d.ModoTensioni, 1);
    c.interruttore("CarichiVerticali", d.CarichiVerticali, 1);
    c.interruttore("CarichiOrizzontali", d.CarichiOrizzontali, 1);
    c.interruttore("CarichiNodali", d.CarichiNodali, 1);
    c.interruttore("MetodoCalcolo", d.MetodoCalcolo, 1);
    c.caselle(d.TestoDati);
    // The counts size every array: checked, and the file's length with them, before anything
    // else is taken.
    const int scritti = conteggio(f, d.TestoDati[kTpNumPilastri], "NumPilastri", kMinPilastriTelaio, kMaxPilastriTelaio);
    const int ni = conteggio(f, d.TestoDati[kTpNumImpalcati], "NumImpalcati", kMinImpalcatiTelaio, kMaxImpalcatiTelaio);
    RichiediRighe(f, static_cast<std::size_t>(RigheCorpoTelaio(scritti, ni) - 21), "the plane frame's arrays need");
    const int np = pilastri_del_file(f, scritti, ni);
    if (np != scritti) d.TestoDati[kTpNumPilastri] = std::to_string(np);
    LeggiDatiMaschera(d);
    DimensionaTelaio(d, np, ni);
    const auto ix = [](int i) { return static_cast<std::size_t>(i); };
    for (int i = 1; i <= np; ++i) d.NomePilastro[ix(i)] = leggi(f);
    for (int j = 1; j <= d.NumCampate; ++j) d.LuceTrave[ix(j)] = leggi(f);
    for (int s = 1; s <= ni; ++s)
        for (int j = 1; j <= d.NumCampate; ++j) {
            d.BaseTrave[ix(s)][ix(j)] = leggi(f);
            d.AltezzaTrave[ix(s)][ix(j)] = leggi(f);
            d.CaricoPermTrave[ix(s)][ix(j)] = leggi(f);
            d.CaricoVarTrave[ix(s)][ix(j)] = leggi(f);
            d.CodiceCaricoTrave[ix(s)][ix(j)] = leggi(f);
            d.FavorevoleTrave[ix(s)][ix(j)] = leggi_testo(f);
        }
    for (int s = 1; s <= ni; ++s) {
        d.LuceRitto[ix(s)] = leggi(f);
        d.ForzaOrizzontale[ix(s)] = leggi(f);
        d.CodiceForzaOrizz[ix(s)] = leggi(f);
        d.FavorevoleForzaOrizz[ix(s)] = leggi_testo(f);
    }
    for (int s = 1; s <= ni; ++s)
        for (int i = 1; i <= np; ++i) {
            d.BaseRitto[ix(s)][ix(i)] = leggi(f);
            d.AltezzaRitto[ix(s)][ix(i)] = leggi(f);
            d.MomentoNodo[ix(s)][ix(i)] = leggi(f);
            d.CodiceMomentoNodo[ix(s)][ix(i)] = leggi(f);
            d.FavorevoleMomentoNodo[ix(s)][ix(i)] = leggi_testo(f);
        }
    FormaCaricoTotale(d);
    return d;
}

namespace {

// The masonry switches are written 1 or 0.
constexpr VoceOpzione kMuratura = OpzInterruttore(&OM::Muratura, &OM::OpzMuratura);
constexpr VoceOpzione kMuraturaGeom = OpzInterruttore(&OM::MuraturaGeom, &OM::OpzMuraturaGeom);
constexpr VoceOpzione kMuraturaPeso = OpzInterruttore(&OM::MuraturaPeso, &OM::OpzMuraturaPeso);

// Every line is read whole with either separator (a height of 2,5 mm stays 2.5).
constexpr VoceOpzione kOpzioniTelaio[] = {
    kMuratura, kMuraturaGeom, kMuraturaPeso, opz::AltMuratura, opz::SpessMuratura, opz::PSMuratura,
    opz::IncMuratura, opz::FiMinPrinc, opz::FiMinPar, opz::FiMinStaf, opz::PassoMinStaf, opz::NumSezCampata,
    opz::AncorDiritto, opz::AncorL, opz::AncorUncino, opz::AltTitolo, opz::AltTesto, opz::AltQuote,
};
static_assert(std::size(kOpzioniTelaio) == kRigheOpzioniTelaio);

}  // namespace

void ScriviOpzioniTelaio(rt::TextFileWriter& f, const StatoOpzioniModulo& o) { ScriviOpzioni(f, kOpzioniTelaio, o); }

void LeggiOpzioniTelaio(rt::TextFileReader& f, StatoOpzioniModulo& o) {
    LeggiOpzioni(f, kOpzioniTelaio, o, nullptr, "the plane frame's options need");
}

void OpzioniInizialiTelaio(StatoOpzioniModulo& o) {
    o.FiMinPrinc = o.OpzFiMinPrinc = 12;
    o.FiMinPar = o.OpzFiMinPar = 12;
    o.FiMinStaf = o.OpzFiMinStaf = 8;
    o.PassoMinStaf = o.OpzPassoMinStaf = 5;
    o.NumSezCampata = o.OpzNumSez = 10;
    o.AncorDiritto = o.OpzAncorDiritto = 50;
    o.AncorL = o.OpzAncorL = 35;
    o.AncorUncino = o.OpzAncorUncino = 10;
    o.Muratura = o.OpzMuratura = false;
    o.AltTitolo = o.OpzAltTitolo = 3;
    o.AltTesto = o.OpzAltTesto = 2.5;
    o.AltQuote = o.OpzAltQuote = 2;
}

}  // namespace dunor
