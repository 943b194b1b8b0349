#include "modules/corner_cantilever/report/sbalzo_ang_computo.h"

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

const std::string kSegno(rt::kDiameterSign);
const std::string kSegnoMaiuscolo = "\xC3\x98";  // Ø

std::string f2(double x) { return rt::format_number(x, "0.00"); }
std::string numero(double x) { return rt::format_number(x, "0.##"); }

VoceComputoFerri voce(int fi, double L, int n, double PesoSpec) {
    VoceComputoFerri v;
    v.Diametro = fi;
    v.Lunghezza = L;
    v.Numero = n;
    v.LunghezzaTotale = L * n / 100;
    v.Massa = fi > 0 ? PesoFerri("1" + kSegno + std::to_string(fi), L, n, PesoSpec) : 0;
    return v;
}

// The number before the first blank of a block's label ("5 ø8/25"" gives 5).
int staffe_etichetta(const std::string& et) {
    const std::string t = rt::trim(et);
    return static_cast<int>(rt::val(t.substr(0, t.find(' '))));
}

// The diameter of the distribution bars' text "ø8/25 cm".
int diametro_ripartitori(const RisultatiSbalzoAng& r) {
    if (r.DiametroRipartizione > 0) return r.DiametroRipartizione;
    const std::string& t = r.FerriRipartizione;
    const auto s = t.find(kSegno), b = t.find('/');
    if (s == std::string::npos || b == std::string::npos || b < s) return 0;
    return static_cast<int>(rt::val(t.substr(s + kSegno.size(), b - s - kSegno.size())));
}

std::vector<std::string> intestazione() {
    return {"{\\f1\\fs17 Riferimento}15", "{\\f1\\fs17 " + kSegnoMaiuscolo + "\\b0  [mm]}6", "{\\f1\\fs17 L\\b0  [cm]}6",
            "{\\f1\\fs17 Q.\\fs14 t\xC3\xA0}8", "{\\f1\\fs17 L\\fs12\\dn5 tot\\fs17\\dn0\\b0  [m]}5",
            "{\\f1\\fs17 Massa\\b0  [kg]}3"};
}

}  // namespace

ComputoSbalzoAng ComputoSbalzoAngDa(const StatoArmature& a, const RisultatiSbalzoAng& r, double PesoSpecAcciaio) {
    ComputoSbalzoAng c;
    c.Lista.push_back(intestazione());
    const auto valore = [](const std::string& t) { return ValoreComputoSbalzo(t); };
    const auto cella = [](const std::string& t, int n) { return CellaComputoSbalzo(t, n); };

    const int n = std::min(a.NumFerri, a.Ferri.Capacita());
    for (int i = 1; i <= n; ++i) {
        const VoceComputoFerri v = VoceFerro(a, i, PesoSpecAcciaio);
        if (rt::trim(a.Ferri.TestoFerro(i).str()).find('=') == std::string::npos) c.SenzaLunghezza.push_back(v.Posizione);
        const std::string rif = "Pos. " + std::to_string(v.Posizione);
        c.Righe.push_back({rif, v});
        c.Lista.push_back({cella(rif, 2), cella(std::to_string(v.Diametro), 10), valore(numero(v.Lunghezza)),
                           cella(std::to_string(v.Numero), 10), valore(f2(v.LunghezzaTotale)), valore(f2(v.Massa))});
    }

    // The slab's distribution bars both ways over the corner square: 2 (S \ (s / 2)), the two
    // operands rounded to whole numbers first (halves to even).
    const double S = r.LatoSbalzoAngolo;
    const long passo_mezzo = std::lround(std::nearbyint(r.PassoRipartizione / 2.0));
    const int Q = passo_mezzo > 0 ? static_cast<int>(2 * (std::lround(std::nearbyint(S)) / passo_mezzo)) : 0;
    const VoceComputoFerri rip = voce(diametro_ripartitori(r), S, Q, PesoSpecAcciaio);
    c.Righe.push_back({"Ripartitori sbalzo", rip});
    c.Lista.push_back({cella("Ripartitori sbalzo", 2), valore(std::to_string(rip.Diametro)), valore(numero(S)),
                       valore(std::to_string(Q)), valore(f2(rip.LunghezzaTotale)), valore(f2(rip.Massa))});

    // The curb of the free edges: four 10 mm bars along the side.
    const VoceComputoFerri cor = voce(10, S, 4, PesoSpecAcciaio);
    c.Righe.push_back({"Cordolo sbalzo", cor});
    c.Lista.push_back({cella("Cordolo sbalzo", 2), cella("10", 10), valore(numero(S)), cella("4", 11),
                       valore(f2(cor.LunghezzaTotale)), valore(f2(cor.Massa))});

    // The beam's stirrups: block 1's, as many as its label counts, each its cut length.
    int fs = 0, ns = 0;
    double Ls = 0;
    if (a.NumStaffe >= 1 && a.Staffe.Capacita() >= 1) {
        fs = a.Staffe.FiBloc(1);
        Ls = a.Staffe.LunghezzaStaffa(1);
        ns = staffe_etichetta(a.Staffe.TestoBlocco(1).str());
    }
    const VoceComputoFerri st = voce(fs, Ls, ns, PesoSpecAcciaio);
    c.Righe.push_back({"Staffe trave di contrappeso", st});
    c.Lista.push_back({cella("Staffe trave di contrappeso", 2), valore(std::to_string(fs)),
                       valore(rt::format_number(Ls, "0")), valore(std::to_string(ns)), valore(f2(st.LunghezzaTotale)),
                       valore(f2(st.Massa))});

    std::vector<VoceComputoFerri> voci;
    for (const RigaComputoSbalzoAng& x : c.Righe) voci.push_back(x.Voce);
    for (const TotaleDiametro& t : TotaliPerDiametro(voci)) c.Totali.push_back({t.Diametro, t.Lunghezza, t.Massa});
    OrdinaTotaliSbalzo(c.Totali);
    c.TabellaTotali = TabellaTotaliSbalzo(c.Totali);
    c.PesoTotaleFerri = MassaTotaleSbalzo(c.Totali);
    return c;
}

std::string MessaggioSenzaLunghezza(const ComputoSbalzoAng& c) {
    if (c.SenzaLunghezza.empty()) return {};
    std::string m = "Lunghezza non leggibile dall'etichetta (manca \"L=\") per:";
    for (int p : c.SenzaLunghezza) m += " Pos. " + std::to_string(p);
    return m + ".\r\nNel computo dei materiali queste posizioni hanno lunghezza 0: correggerne l'etichetta.";
}

}  // namespace dunor
