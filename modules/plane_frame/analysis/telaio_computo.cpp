#include "modules/plane_frame/analysis/telaio_computo.h"

#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/plane_frame/analysis/telaio_ferri_superiori.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// A length of the run's copy in cm, without the binary noise of m × 100.
double cm(double m) { return std::round(m * 100 * 1e6) / 1e6; }

TabellaCalcolo in_cm(const TabellaCalcolo& t) {
    TabellaCalcolo c = t;
    for (auto& riga : c)
        for (double& v : riga) v = cm(v);
    return c;
}

double elemento(const TabellaCalcolo& t, int i, int j) {
    return u(i) < t.size() && u(j) < t[u(i)].size() ? t[u(i)][u(j)] : 0;
}
std::string testo(const TabellaTesti& t, int i, int j) {
    return u(i) < t.size() && u(j) < t[u(i)].size() ? t[u(i)][u(j)] : std::string{};
}

struct Computo {
    const RisultatiTelaio& r;
    const ParametriComputoTelaio& k;
    GeometriaTelaioCm g;
    ComputoTelaio c;

    const ProgettoTelaio& p() const { return r.Progetto; }
    // From a column line to the cover line of its far face.
    double B(int i, int n) const { return g.BaseRitto[u(i)][u(n)] / 2 - k.Copriferro; }

    void voce(FamigliaFerri f, int i, int pos, int gruppo, const std::string& ferri, std::vector<double> tratti,
              double numero = 1) {
        VoceComputoTelaio v;
        v.Famiglia = f;
        v.Piano = i;
        v.Posizione = pos;
        v.Gruppo = gruppo;
        v.Ferri = ferri;
        for (double t : tratti) v.Lunghezza += t;
        v.Tratti = std::move(tratti);
        v.Numero = numero;
        v.Peso = ferri.empty() ? 0 : PesoFerri(ferri, v.Lunghezza, numero, k.PesoSpecAcciaio);
        c.PesoTotaleFerri += v.Peso;
        c.Voci.push_back(std::move(v));
    }

    void inferiori(int i) {
        const double La = k.AncorL;
        for (int b = 1; b <= g.NumCampate; ++b) {
            const std::string s = testo(p().FerriInfCampata, i, b);
            if (s.empty()) continue;
            voce(FamigliaFerri::Inferiori, i, b, 0, s,
                 {La, Intero(B(i, b)), Intero(g.LuceTrave[u(b)]), Intero(B(i, b + 1)), La});
        }
    }

    void nodo(int i) {
        const double La = k.AncorL;
        const int np = g.NumPilastri, nc = g.NumCampate;
        for (int n = 1; n <= np; ++n) {
            const std::string s = testo(p().FerriSupNodo, i, n);
            if (s.empty()) continue;
            const std::vector<std::string> gruppi = DividiFerriInGruppi(s);
            const int ng = u(i) < p().NumGruppiNodo.size() && u(n) < p().NumGruppiNodo[u(i)].size()
                               ? p().NumGruppiNodo[u(i)][u(n)]
                               : 0;
            for (int q = 1; q <= ng && u(q) <= gruppi.size(); ++q) {
                const double inizio = elemento(p().InizioGruppoNodo[u(q)], i, n);
                const double fine = elemento(p().FineGruppoNodo[u(q)], i, n);
                std::vector<double> t;
                if (n == 1) t = {La, Intero(B(i, 1)), Intero(fine), La};
                else if (n == np) t = {La, Intero(B(i, np)), Intero(g.LuceTrave[u(nc)] - inizio), La};
                else t = {La, Intero(g.LuceTrave[u(n - 1)] - inizio), Intero(fine), La};
                voce(FamigliaFerri::Nodo, i, n, q, gruppi[u(q - 1)], t);
            }
        }
    }

    void superiori(int i) {
        const double La = k.AncorL;
        const int nc = g.NumCampate;
        for (int b = 1; b <= nc; ++b) {
            const std::string s = testo(p().FerriSupCampata, i, b);
            if (s.empty()) continue;
            const double primo = b == 1 ? B(i, 1) : g.LuceTrave[u(b - 1)] - elemento(p().InizioFerriSupCampata, i, b);
            const double ultimo = b == nc ? B(i, b + 1) : elemento(p().FineFerriSupCampata, i, b);
            voce(FamigliaFerri::SuperioriCampata, i, b, 0, s,
                 {La, Intero(primo), Intero(g.LuceTrave[u(b)]), Intero(ultimo), La});
        }
    }

    void parete(int i) {
        const double gamba = Intero(k.AncorL * std::sqrt(2.0));
        for (int b = 1; b <= g.NumCampate; ++b) {
            const std::string d = DiametroDiFerri(testo(p().FerriPiegatiSin, i, b));
            if (d.empty()) continue;
            // The two web bars, one on each face ("1+1"): the bent bars of the same string are
            // weighed at their node.
            voce(FamigliaFerri::Parete, i, b, 0, "2" + d,
                 {gamba, Intero(B(i, b)), Intero(g.LuceTrave[u(b)]), Intero(B(i, b + 1)), gamba});
        }
    }

    void piegati(int i) {
        const double La = k.AncorL, gamba = Intero(La * std::sqrt(2.0));
        const int np = g.NumPilastri, nc = g.NumCampate;
        for (int n = 1; n <= np; ++n) {
            std::string S;
            bool disegnati = false;
            if (n == 1) {
                S = testo(p().FerriPiegatiSin, i, 1);
                disegnati = ContoFerri(S) > 2;
            } else if (n == np) {
                S = testo(p().FerriPiegatiDes, i, nc);
                disegnati = ContoFerri(S) > 2;
            } else {
                const std::string sin = testo(p().FerriPiegatiSin, i, n), des = testo(p().FerriPiegatiDes, i, n - 1);
                S = ContoFerri(sin) > ContoFerri(des) ? sin : des;
                disegnati = ContoFerri(sin) > 2 || ContoFerri(des) > 2;
            }
            if (!disegnati) continue;
            const double Br = g.BaseRitto[u(i)][u(n)];
            // From the column line back to the start of the bar and on to its end.
            double prima = Br, dopo = Br;
            if (n == 1) prima = B(i, 1);
            else if (ContoFerri(testo(p().FerriPiegatiDes, i, n - 1)) > 2)
                prima = g.LuceTrave[u(n - 1)] - elemento(p().InizioPiegatiDes, i, n - 1) - La;
            if (n == np) dopo = B(i, n);
            else if (ContoFerri(testo(p().FerriPiegatiSin, i, n)) > 2) dopo = elemento(p().LunghPiegatiSin, i, n);
            voce(FamigliaFerri::Piegati, i, n, 0, std::to_string(ContoFerri(S) - 2) + DiametroDiFerri(S),
                 {gamba, Intero(prima), Intero(dopo), gamba});
        }
    }

    void staffe_travi(int i) {
        if (p().DiametroStaffe <= 0) return;
        const std::string s = "1" + std::string(rt::kDiameterSign) + std::to_string(p().DiametroStaffe);
        for (int b = 1; b <= g.NumCampate; ++b) {
            const double Bt = g.BaseTrave[u(i)][u(b)], Ht = g.AltezzaTrave[u(i)][u(b)];
            if (Bt <= 0 || Ht <= 0) continue;
            const double n = static_cast<double>(PosizioniStaffeTrave(g, r, i, b).size());
            if (n > 0)
                voce(FamigliaFerri::StaffeTrave, i, b, 0, s, {2 * (Bt + Ht - 4 * k.Copriferro) + 20}, n);
        }
    }

    void pilastri(int i) {
        for (int n = 1; n <= g.NumPilastri; ++n) {
            if (u(i) >= r.RisultatiRitto.size() || u(n) >= r.RisultatiRitto[u(i)].size()) continue;
            const RisultatoRitto& rr = r.RisultatiRitto[u(i)][u(n)];
            const std::string ferri = testo(p().FerriRitto, i, n);
            if (!rr.Progettato || ferri.empty()) continue;
            const double L = g.LuceRitto[u(i)];
            voce(FamigliaFerri::Pilastro, i, n, 0, ferri, {i == g.NumImpalcati ? L : k.AncorDiritto + L});
            const std::string st = testo(p().StaffeRitto, i, n);
            const double passo = elemento(p().PassoStaffeRitto, i, n);
            const auto barra = st.find('/');
            if (passo <= 0 || barra == std::string::npos) continue;
            const double Bc = g.BaseRitto[u(i)][u(n)], Hc = g.AltezzaRitto[u(i)][u(n)];
            voce(FamigliaFerri::StaffePilastro, i, n, 0, "1" + st.substr(0, barra),
                 {LunghezzaStaffa(Bc, Hc, k.Copriferro)}, L / passo);
        }
    }
};

}  // namespace

GeometriaTelaioCm GeometriaInCm(const TelaioCalcolo& t) {
    GeometriaTelaioCm g;
    g.NumPilastri = t.NumPilastri;
    g.NumImpalcati = t.NumImpalcati;
    g.NumCampate = t.NumCampate;
    g.LuceTrave = t.LuceTrave;
    g.LuceRitto = t.LuceRitto;
    for (double& v : g.LuceTrave) v = cm(v);
    for (double& v : g.LuceRitto) v = cm(v);
    g.BaseTrave = in_cm(t.BaseTrave);
    g.AltezzaTrave = in_cm(t.AltezzaTrave);
    g.BaseRitto = in_cm(t.BaseRitto);
    g.AltezzaRitto = in_cm(t.AltezzaRitto);
    return g;
}

int ContoFerri(const std::string& s) {
    return !s.empty() && s[0] >= '0' && s[0] <= '9' ? s[0] - '0' : 0;
}

std::string DiametroDiFerri(const std::string& s) {
    const auto k = s.rfind(rt::kDiameterSign);
    return k == std::string::npos ? std::string{} : s.substr(k);
}

double Intero(double x) { return std::round(x); }

double LunghezzaStaffa(double B, double H, double c) { return Intero(2 * (B - 2 * c) + 2 * (H - 2 * c) + 20); }

std::vector<double> PosizioniStaffeTrave(const GeometriaTelaioCm& g, const RisultatiTelaio& r, int i, int b) {
    std::vector<double> x;
    const ProgettoTelaio& p = r.Progetto;
    if (u(i) >= r.RisultatiTrave.size() || u(b) >= r.RisultatiTrave[u(i)].size()) return x;
    const double L = g.LuceTrave[u(b)], meta = L / 2;
    const double sL = elemento(p.PassoStaffeSin, i, b), sR = elemento(p.PassoStaffeDes, i, b);
    const double sM = r.RisultatiTrave[u(i)][u(b)].PassoStaffe[3];
    const double Lf = g.BaseRitto[u(i)][u(b)] / 2, Rf = L - g.BaseRitto[u(i)][u(b + 1)] / 2;
    const double q = Intero(L / 4);
    constexpr double e = 1e-6;
    const double zL = sL >= 1 ? q - std::fmod(q, sL) : 0, zR = sR >= 1 ? q - std::fmod(q, sR) : 0;
    if (sL >= 1)
        for (double t = Lf; t <= Lf + zL + e; t += sL) x.push_back(t);
    if (sM >= 1)
        for (double t = Lf + zL + sM; t <= meta + e; t += sM) x.push_back(t);
    if (sR >= 1)
        for (double t = Rf; t >= Rf - zR - e; t -= sR) x.push_back(t);
    if (sM >= 1)
        for (double t = Rf - zR - sM; t >= meta - e; t -= sM) x.push_back(t);
    return x;
}

ComputoTelaio ComputoFerriTelaio(const RisultatiTelaio& r, const ParametriComputoTelaio& k) {
    Computo c{r, k, GeometriaInCm(r.Telaio), {}};
    if (!r.Riuscito) return {};
    for (int i = 1; i <= c.g.NumImpalcati; ++i) {
        c.inferiori(i);
        c.nodo(i);
        c.superiori(i);
        c.parete(i);
        c.piegati(i);
        c.staffe_travi(i);
    }
    for (int i = 1; i <= c.g.NumImpalcati; ++i) c.pilastri(i);
    return c.c;
}

}  // namespace dunor
