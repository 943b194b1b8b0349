// The section checks of cantilever and basement walls in the limit-state report.
#include "modules/retaining_wall/report/relazione_verifiche_ca.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/util/vettori.h"
#include "modules/retaining_wall/report/relazione_sl1.h"
#include "runtime/format.h"

namespace dunor {

using namespace cella_muro;

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string F(double v, const char* p) { return rt::format_number(v, p); }

bool ha_sperone(const DatiMuro& d) {
    return d.Sperone == 1 && d.LunghezzaSperone > 0 && d.SpessoreSperoneIncastro > 0;
}
bool ha_mensola(const DatiMuro& d) { return d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0; }

// A distribution-bar area per metre; no bars (spacing 0) is no area.
double per_metro(double area, double passo) { return passo > 0 ? area * 100 / passo : 0; }

}  // namespace

TableCells TabellaVerificheCA(ScrittoreRelazioneMuro& w, int c, const VerdettiRipartitori& rip) {
    const RisultatiMuro& r = w.r;
    const DatiMuro& d = w.d;
    const Unita un = UnitaMuro(w.cornice);
    const std::size_t k = static_cast<std::size_t>(2 * c), t = static_cast<std::size_t>(2 * c + 1);
    const bool sperone = ha_sperone(d), mensola = ha_mensola(d);
    TableCells T(12, 7 + (sperone ? 1 : 0) + (mensola ? 1 : 0));
    const char* testa[12] = {"{\\f1\\fs14 Sezione (b\xC3\x97h)}9",   "{\\f1\\fs14 M\\dn5\\fs12 Ed}1",
                            "{\\f1\\fs14 N\\dn5\\fs12 Ed}1",        "{\\f1\\fs14 V\\dn5\\fs12 Ed}1",
                            "{\\f1\\fs14 A\\dn5\\fs12 f}1",         "{\\f1\\fs14 A'\\dn5\\fs12 f}1",
                            "{\\f1\\fs14 A\\dn5\\fs12 rip}1",       "{\\f1\\fs14 A\\dn5\\fs12 rip,nec}1",
                            "{\\f1\\fs14 V\\dn5\\fs12 rip}1",       "{\\f1\\fs14 h\\dn5\\fs12 rip}1",
                            "{\\f1\\fs14 M\\dn7\\fs12 Rd\\cf0}1",
                            "{\\f1\\fs14 V\\dn7\\fs12 Rd\\cf0}1"};
    for (int i = 0; i < 12; ++i) T(i + 1, 1) = testa[i];
    T(1, 2) = "{\\f1\\fs14 [cm\xC3\x97" "cm]}14";
    T(2, 2) = "{\\f1\\fs14 " + un.forza + "\xC2\xB7m]}1";
    T(3, 2) = "{\\f1\\fs14 " + un.forza + "]}1";
    T(4, 2) = T(3, 2);
    T(5, 2) = "{\\f1\\fs14 [cm\xC2\xB2]}1";
    T(6, 2) = T(5, 2);
    T(7, 2) = "{\\f1\\fs14 [cm\xC2\xB2/m]}0";
    T(8, 2) = T(7, 2);
    T(9, 2) = T(4, 2);
    T(10, 2) = "{\\f1\\fs14 [cm]}1";
    T(11, 2) = "{\\f1\\fs14 " + un.forza + "\xC2\xB7m]\\cf0}1";
    T(12, 2) = "{\\f1\\fs14 " + un.forza + "]\\cf0}1";

    // Twelve columns across the page's text: the values at 8 points, right-aligned to six places.
    auto cella = [](const char* stile, const std::string& v) {
        return std::string("{\\f1\\fs16") + stile + v + "}" + std::to_string(Spazi(5, 5, 6, static_cast<int>(v.size())));
    };
    auto valore = [&](const std::string& v) { return cella(" ", v); };
    auto forza = [&](double v) { return valore(F(v / un.u, un.formato)); };
    auto area = [&](double v) { return valore(F(v, "0.00")); };
    auto esito = [&](bool fallisce, const std::string& v) {
        if (fallisce) ++w.fallimenti;
        return cella(fallisce ? "\\b\\cf6 " : "\\b0\\cf0 ", v);
    };
    struct Riga {
        std::string nome;
        double Med, Ned, Ved;
        bool Ned_zero;  // N printed as 0 (overhangs, spur, shelf)
        double Af, Af1, Arip;
        bool rip_fallisce;
        double Arip_necessaria;  // what the verdict asked for; NaN: no verdict, or not known
        double Vrip, hrip;       // the zone's shear and depth it is computed from
        double Mrd, Vrd;
        double Mconfronto, Vconfronto;  // the actions the resistances are compared with
    };
    auto scrivi = [&](int n, const Riga& x) {
        T(1, n) = x.nome;
        T(2, n) = forza(x.Med);
        T(3, n) = x.Ned_zero ? valore(F(0, un.formato)) : forza(x.Ned);
        T(4, n) = forza(x.Ved);
        T(5, n) = area(x.Af);
        T(6, n) = area(x.Af1);
        T(7, n) = esito(x.rip_fallisce, F(x.Arip, "0.00"));
        const bool nota = std::isfinite(x.Arip_necessaria);
        T(8, n) = nota ? area(x.Arip_necessaria) : valore("---");
        T(9, n) = nota && std::isfinite(x.Vrip) ? forza(std::fabs(x.Vrip)) : valore("---");
        // The depth in the narrowest column, right-aligned to four places.
        const std::string h = nota && std::isfinite(x.hrip) ? F(x.hrip, "0.#") : "---";
        T(10, n) = std::string("{\\f1\\fs16 ") + h + "}" + std::to_string(std::max(0, 4 - static_cast<int>(h.size())));
        T(11, n) = esito(std::fabs(x.Mrd) < std::fabs(x.Mconfronto), F(x.Mrd / un.u, un.formato));
        T(12, n) = esito(std::fabs(x.Vrd) < std::fabs(x.Vconfronto), F(x.Vrd / un.u, un.formato));
    };
    auto sezione = [&](const char* dove, double spessore) {
        return std::string("{\\f1\\fs16 ") + dove + " (100\xC3\x97" + F(spessore, "0") + ")}2";
    };

    // Stem: the sections at a third and two thirds of the height, and the foot.
    const int ns = r.NumSezioniParamento;
    const int s[3] = {static_cast<int>(ArrotondaEccesso(ns / 3.0)), static_cast<int>(ArrotondaEccesso(2.0 * ns / 3)), ns};
    const char* dove[3] = {"Sezione a 1/3\xC2\xB7H", "Sezione a 2/3\xC2\xB7H", "Sezione al piede"};
    const double spessori[3] = {r.SpessoriParamento[3], r.SpessoriParamento[2], d.SpessorePiede};
    const double Mrd[3] = {r.MomentoUltimo13HComb.at(k), r.MomentoUltimo23HComb.at(k), r.MomentoUltimoPiedeComb.at(k)};
    const double Vrd[3] = {r.TaglioResistente13HComb.at(k), r.TaglioResistente23HComb.at(k),
                           r.TaglioResistentePiedeComb.at(k)};
    const double rip1 = per_metro(r.AreaRipartitori1, r.PassoRipartitori1);
    const double rip2 = per_metro(r.AreaRipartitori2, r.PassoRipartitori2);
    for (int i = 0; i < 3; ++i) {
        const double M = Voce(r.MomentiParamentoComb, s[i], "MomentiParamentoComb").at(k);
        const double N = Voce(r.NormaliParamentoComb, s[i], "NormaliParamentoComb").at(k);
        const double V = Voce(r.TagliParamentoComb, s[i], "TagliParamentoComb").at(k);
        Riga x{sezione(dove[i], spessori[i]),
               M, N, V, false,
               i == 0 ? r.AreaFerriDes : r.AreaFerriDes + r.AreaFerriPiedeDes,
               r.AreaFerriSin,
               i == 0 ? rip2 : rip1,
               i == 0 ? !rip.Paramento : !rip.Piede,
               i == 0 ? rip.NecessariaParamento : rip.NecessariaPiede,
               i == 0 ? rip.TaglioParamento : rip.TaglioPiede,
               i == 0 ? rip.SpessoreParamento : rip.SpessorePiede,
               Mrd[i], Vrd[i], M, V};
        scrivi(3 + i, x);
    }
    // Foundation: heel, toe, spur.
    const double ripFond = per_metro(r.AreaRipartitoriFond, r.PassoRipartitoriFond);
    {
        const double M = r.MomentoSbalzoMonte.at(t), V = r.TaglioSbalzoMonte.at(t);
        scrivi(6, {std::string("{\\f1\\fs16 Mensola a monte (100\xC3\x97") + F(r.SpessoreIncastroMonte, "0") + ") }2", M, 0,
                   std::fabs(V), true, r.AreaFerriFondSup, r.AreaFerriFondInf, ripFond, !rip.Fondazione,
                   rip.NecessariaFondazione, rip.TaglioFondazione, rip.SpessoreFondazione,
                   r.MomentoUltimoMonteComb.at(t), r.TaglioResistenteMonteComb.at(t), M, V});
    }
    {
        const double M = r.MomentoSbalzoValle.at(t), V = r.TaglioSbalzoValle.at(t);
        scrivi(7, {sezione("Mensola a valle", r.SpessoreIncastroValle), M, 0, std::fabs(V), true, r.AreaFerriFondInf,
                   r.AreaFerriFondSup, ripFond, !rip.Fondazione, rip.NecessariaFondazione, rip.TaglioFondazione,
                   rip.SpessoreFondazione, r.MomentoUltimoValleComb.at(t),
                   r.TaglioResistenteValleComb.at(t), M, V});
    }
    int n = 8;
    if (sperone) {
        const double Fd = r.ForzaDenteComb.at(t);
        const double M = Fd * d.LunghezzaSperone / 2 / 100;
        scrivi(n++, {sezione("Dente fondazione", d.SpessoreSperoneIncastro), M, 0, std::fabs(Fd), true, r.AreaFerriDente,
                     r.AreaFerriDente, per_metro(r.AreaRipartitoriDente, r.PassoRipartitoriDente),
                     !rip.Dente, rip.NecessariaDente, rip.TaglioDente, rip.SpessoreDente, r.MomentoUltimoDenteComb.at(t),
                     r.TaglioResistenteDenteComb.at(t), M, Fd});
    }
    if (mensola) {
        const double M = r.MomentoMensolaAerea.at(k), V = r.TaglioMensolaAerea.at(k);
        scrivi(n++, {sezione("Mensola aerea", d.SpessoreMensolaAereaIncastro), M, 0, V, true, r.AreaFerriMensolaAerea,
                     r.AreaFerriMensolaAerea, rip1, false, VerdettiRipartitori::kNonNota, VerdettiRipartitori::kNonNota,
                     VerdettiRipartitori::kNonNota, r.MomentoUltimoMensolaComb.at(k),
                     r.TaglioResistenteMensolaComb.at(k), M, V});
    }
    return T;
}

TableCells TabellaVincoloTesta(ScrittoreRelazioneMuro& w) {
    const RisultatiMuro& r = w.r;
    const Unita un = UnitaMuro(w.cornice);
    // The steel's design strength the run's section checks used.
    const double fyd = r.TensioneProgettoFerro;
    if (!(fyd > 0)) throw std::runtime_error("resistenza di progetto dell'acciaio (Fyd) non valida");
    // The prop's reaction of the seismic A1+M1 combinations, as the foundation family leaves it
    // (the record's ReazioneVincoloTesta is never filled: read, it printed 0 and always held).
    const double r5 = r.ReazioneTestaCantinaIdeale.at(5), r7 = r.ReazioneTestaCantinaIdeale.at(7);
    const double R = r5 >= r7 ? r5 : r7;
    TableCells T(6, 2);
    T(1, 1) = "{\\f1\\fs16 N\\dn7\\fs14 Ed\\b0\\dn0\\f1\\fs16  " + un.forza + "]}6";
    T(2, 1) = "{\\f1\\fs16 A\\dn7\\fs14 f\\b0\\dn0\\f1\\fs16  [cm\xC2\xB2]}7";
    T(3, 1) = "{\\f1\\fs16 A\\dn7\\fs14 f\\b0\\dn0\\f1\\fs16  [barre]}7";
    T(4, 1) = "{\\f1\\fs16 A\\dn7\\fs14 rip\\b0\\dn0\\f1\\fs16  [cm\xC2\xB2/m]}4";
    T(5, 1) = "{\\f1\\fs16 A\\dn7\\fs14 rip\\b0\\dn0\\f1\\fs16  [barre]}6";
    T(6, 1) = "{\\f1\\fs16 N\\dn7\\fs14 Rd\\cf0\\b0\\dn0\\f1\\fs16  " + un.forza + "]}6";
    // The steel from the undivided force; N_Rd the tensile resistance of eight bars of 8 mm.
    const double Nrd = 8 * 0.4 * 0.4 * kPi * fyd;
    T(1, 2) = Valore(F(R / un.u, un.formato), 12, 6, 7);
    T(2, 2) = Valore(F(R / fyd, "0.00"), 13, 6, 7);
    T(3, 2) = "{\\f1 St. \xC3\xB8" "8/25 cm}5";
    T(4, 2) = Valore(F(0.2 * R / fyd, "0.00"), 13, 6, 7);
    T(5, 2) = "{\\f1 2\xC3\xB8" "8/30 cm}7";
    T(6, 2) = Esito(w, R > Nrd, F(Nrd / un.u, "0.0"), 12, 6, 7);
    return T;
}

void VerificheSezioniCA(ScrittoreRelazioneMuro& w, const VerdettiRipartitori& rip) {
    const char* nomi[3] = {"statica: (A1+M1)", "Sismica: Kv(+)", "Sismica: Kv(-)"};
    for (int c = 1; c <= 3; ++c) {
        const TableCells t = TabellaVerificheCA(w, c, rip);
        w.box.SetSelFontName("Verdana");
        w.acapo(1);
        w.didascalia(std::string(" - Verifica sezioni mensole (condizione ") + nomi[c - 1] + ")");
        w.tabella(t, "2405;760;700;700;610;610;700;720;700;560;760;695");
        w.acapo(1);
    }
    if (w.d.TipoMuro == "Muro di cantina") {
        const TableCells t = TabellaVincoloTesta(w);
        w.acapo(1);
        w.didascalia(" - Vincolo in testa (condizione Sismica pi\xC3\xB9 gravosa: Kv(+))");
        w.tabella(t, "1580;1580;1800;1580;1800;1580");
        w.acapo(2);
    }
    w.sinistra();
    w.corsivo(false);
    w.grassetto(false);
    w.dimensione(9);
    w.acapo(1);
    w.testo("con:");
    w.acapo(1);
    w.tabs_cm({1, 2.5});
    // A symbol and its text, in pieces each followed by its subscript (none: nullptr).
    struct Pezzo {
        std::string testo;
        const char* pedice = nullptr;
    };
    struct Voce {
        const char *simbolo, *pedice;
        std::vector<Pezzo> testo;
    };
    const Unita un = UnitaMuro(w.cornice);
    const std::string per = "\xC2\xB7";
    const Voce voci[] = {{"M", "Ed", {{"momento di calcolo"}}},
                         {"N", "Ed", {{"sforzo normale di calcolo"}}},
                         {"V", "Ed", {{"sforzo di taglio di calcolo"}}},
                         {"A", "f", {{"armatura longitudinale tesa"}}},
                         {"A'", "f", {{"armatura longitudinale compressa"}}},
                         {"A", "rip", {{"armatura trasversale di ripartizione"}}},
                         // What the distribution bars' check asks: their resistance
                         // 0.9 (h − c) f_yd A_rip reaching the zone's shear V, with the cover and
                         // the steel's design strength the check took, so that a row's V_rip and
                         // h_rip give its A_rip,nec.
                         {"A", "rip,nec",
                          {{"armatura di ripartizione richiesta dal taglio della zona: V", "rip"},
                           {" / (" + F(0.9, "0.0") + per + "(h", "rip"},
                           {" - c)" + per + "f", "yd"},
                           {")"}}},
                         {"V", "rip", {{"taglio della zona da cui \xC3\xA8 calcolata A", "rip,nec"}, {" (in valore assoluto)"}}},
                         {"h", "rip", {{"spessore della sezione della zona da cui \xC3\xA8 calcolata A", "rip,nec"}}},
                         {"c", nullptr, {{"copriferro (" + F(w.d.Copriferro, "0.##") + " cm)"}}},
                         {"f", "yd",
                          {{"resistenza di progetto dell'acciaio (" + F(w.r.TensioneProgettoFerro, "0.00") + " " +
                            un.pressione.substr(1) + "/cm\xC2\xB2)"}}},
                         {"M", "Rd", {{"momento resistente ultimo"}}},
                         {"N", "Rd", {{"sforzo normale resistente ultimo"}}},
                         {"V", "Rd", {{"taglio resistente ultimo"}}}};
    for (const Voce& v : voci) {
        w.testo(std::string("\t") + v.simbolo);
        if (v.pedice) w.pedice(v.pedice);
        w.testo("\t");
        for (const Pezzo& p : v.testo) {
            w.testo(p.testo);
            if (p.pedice) w.pedice(p.pedice);
        }
        w.acapo(1);
    }
    w.acapo(2);
}

}  // namespace dunor
