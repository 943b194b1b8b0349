// Units of the working copy, design values of the loads and the service combinations.
#include <cmath>
#include <cstddef>
#include <string>

#include "modules/continuous_beam/analysis/trave_con_calcolo.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

void scala_lunghezze(TraveCalcolo& t, double k) {
    for (auto& c : t.Campate) {
        c.LuceCampata *= k;
        c.BaseAnima *= k;
        c.BaseMaggiore *= k;
        c.AltezzaAla *= k;
        c.AltezzaTotale *= k;
        for (auto& r : c.CarDistr) {
            r.Distanza *= k;
            r.Ampiezza *= k;
        }
        for (auto& f : c.Forze) f.Distanza *= k;
        for (auto& m : c.Coppie) m.Distanza *= k;
    }
    for (std::size_t i = 1; i < t.LarghezzaAppoggio.size(); ++i) t.LarghezzaAppoggio[i] *= k;
}

int codice(int c) { return c == 0 ? 1 : c; }

double psi(const std::array<double, 14>& p, int c) { return p.at(static_cast<std::size_t>(c)); }

// The first row of largest positive weight; 0 when no weight is positive (all permanent rows, or
// none), so that a permanent row is never named leading and a couple of the span may lead.
template <class Righe, class Peso>
int riga_piu_pesante(const Righe& righe, Peso peso, double& massimo) {
    int indice = 0;
    massimo = 0;
    for (std::size_t r = 0; r < righe.size(); ++r) {
        const double w = peso(righe[r]);
        if (w > massimo) {
            massimo = w;
            indice = static_cast<int>(r) + 1;
        }
    }
    return indice;
}

void dimensiona(std::vector<double>& v, std::size_t n) { v.assign(n, 0.0); }

}  // namespace

void TrasformaInMetri(TraveCalcolo& t) {
    if (t.InMetri) return;
    scala_lunghezze(t, 0.01);
    t.InMetri = true;
}

void TrasformaInCentimetri(TraveCalcolo& t) {
    if (!t.InMetri) return;
    scala_lunghezze(t, 100);
    t.InMetri = false;
}

CoefficientiParziali CoefficientiMetodo(int MetodoCalcolo) {
    if (MetodoCalcolo == 1) return {1.3, 1.5, 1.5, 1, 0.8, 0};
    return {};
}

void CaricoPrincipale(TraveCalcolo& t) {
    const double k = t.InMetri ? 1 : 0.01;
    t.CaricoVarPrincipale.assign(t.Campate.size(), "F0");
    for (std::size_t i = 0; i < t.Campate.size(); ++i) {
        auto& c = t.Campate[i];
        for (auto& r : c.CarDistr) r.Codice = codice(r.Codice);
        for (auto& f : c.Forze) f.Codice = codice(f.Codice);
        for (auto& m : c.Coppie) m.Codice = codice(m.Codice);
        double QMax = 0, FMax = 0, CMax = 0;
        const int iQ = riga_piu_pesante(
            c.CarDistr,
            [&](const CaricoDistribuitoTrave& r) {
                return r.Codice > 1 ? r.Ampiezza * k * (r.Iniziale + r.Finale) / 2 : 0.0;
            },
            QMax);
        // Forces and couples weigh by their size: an upward force or a negative couple is as much
        // an action as its opposite (compared signed, the only variable load of a span would
        // never lead and would take ψ0).
        const int iF = riga_piu_pesante(
            c.Forze, [](const ForzaTrave& f) { return f.Codice > 1 ? std::fabs(f.Valore) : 0.0; }, FMax);
        const int iC = riga_piu_pesante(
            c.Coppie, [](const CoppiaTrave& m) { return m.Codice > 1 ? std::fabs(m.Valore) : 0.0; }, CMax);
        std::string testo = QMax > FMax ? "Q" + std::to_string(iQ) : "F" + std::to_string(iF);
        if (CMax > 0 && (QMax > FMax ? iQ : iF) == 0) testo = "M" + std::to_string(iC);
        t.CaricoVarPrincipale[i] = testo;
    }
}

bool RigaPrincipale(const TraveCalcolo& t, int campata, char tipo, int riga) {
    if (campata < 0 || static_cast<std::size_t>(campata) >= t.CaricoVarPrincipale.size())
        return false;
    const std::string& s = t.CaricoVarPrincipale[static_cast<std::size_t>(campata)];
    if (s.empty() || s[0] != tipo) return false;
    return static_cast<int>(rt::val(s.substr(1))) == riga;
}

void AttivaValoriDiCalcolo(TraveCalcolo& t) {
    if (t.ValoriDiCalcolo) return;
    const auto& k = t.Coefficienti;
    const std::size_t n = t.Campate.size();
    for (auto* v : {&t.CoeffRaraCarDistr, &t.CoeffQPCarDistr, &t.CoeffFrequenteCarDistr,
                    &t.CoeffRaraForze, &t.CoeffQPForze, &t.CoeffFrequenteForze,
                    &t.CoeffRaraCoppie, &t.CoeffQPCoppie, &t.CoeffFrequenteCoppie,
                    &t.CoeffRaraCampata, &t.CoeffQPCampata, &t.CoeffFrequenteCampata})
        dimensiona(*v, n);
    if (t.CaricoVarPrincipale.size() != n) t.CaricoVarPrincipale.assign(n, "F0");

    for (std::size_t i = 0; i < n; ++i) {
        auto& c = t.Campate[i];
        if (!c.Esiste()) continue;
        const int campata = static_cast<int>(i);
        for (auto& r : c.CarDistr) {
            r.InizialeCar = r.Iniziale;
            r.FinaleCar = r.Finale;
        }
        for (auto& f : c.Forze) f.ValoreCar = f.Valore;
        for (auto& m : c.Coppie) m.ValoreCar = m.Valore;

        const double L = c.LuceCampata;
        double Rq = c.CaricoG1 + c.CaricoG2, Fq = Rq, Pq = Rq;
        c.CaricoG1 *= k.CoeffG1;
        c.CaricoG2 *= k.CoeffG2;
        double Uq = c.CaricoG1 + c.CaricoG2;

        // One row of any kind: w its value (load per metre, force, couple) before and after.
        struct Somme {
            double R = 0, F = 0, P = 0, U = 0;
        };
        const auto combina = [&](double w, int cod, bool favorevole, bool principale,
                                 Somme& s) -> double {
            const double gG = favorevole ? k.CoeffG2Fav : k.CoeffG2;
            const double gQ = favorevole ? k.CoeffQFav : k.CoeffQ;
            double fattore;
            if (cod == 1) {
                s.R += w, s.F += w, s.P += w;
                fattore = gG;
            } else if (principale) {
                s.R += w;
                s.F += psi(t.Psi1, cod) * w;
                s.P += psi(t.Psi2, cod) * w;
                fattore = gQ;
            } else {
                s.R += psi(t.Psi0, cod) * w;
                s.F += psi(t.Psi2, cod) * w;
                s.P += psi(t.Psi2, cod) * w;
                fattore = psi(t.Psi0, cod) * gQ;
            }
            s.U += fattore * w;
            return fattore;
        };

        Somme q{Rq, Fq, Pq, Uq}, f, m;
        for (std::size_t r = 0; r < c.CarDistr.size(); ++r) {
            auto& riga = c.CarDistr[r];
            riga.Codice = codice(riga.Codice);
            const double w = riga.Ampiezza * (riga.Iniziale + riga.Finale) / 2 / L;
            const double fattore =
                combina(w, riga.Codice, riga.Favorevole,
                        RigaPrincipale(t, campata, 'Q', static_cast<int>(r) + 1), q);
            riga.Iniziale *= fattore;
            riga.Finale *= fattore;
        }
        for (std::size_t r = 0; r < c.Forze.size(); ++r) {
            auto& riga = c.Forze[r];
            riga.Codice = codice(riga.Codice);
            riga.Valore *= combina(riga.Valore, riga.Codice, riga.Favorevole,
                                   RigaPrincipale(t, campata, 'F', static_cast<int>(r) + 1), f);
        }
        for (std::size_t r = 0; r < c.Coppie.size(); ++r) {
            auto& riga = c.Coppie[r];
            riga.Codice = codice(riga.Codice);
            riga.Valore *= combina(riga.Valore, riga.Codice, riga.Favorevole,
                                   RigaPrincipale(t, campata, 'M', static_cast<int>(r) + 1), m);
        }

        if (q.U != 0) {
            t.CoeffRaraCarDistr[i] = q.R / q.U;
            t.CoeffQPCarDistr[i] = q.P / q.U;
            t.CoeffFrequenteCarDistr[i] = q.F / q.U;
        }
        if (f.U != 0) {
            t.CoeffRaraForze[i] = f.R / f.U;
            t.CoeffQPForze[i] = f.P / f.U;
            t.CoeffFrequenteForze[i] = f.F / f.U;
        }
        if (m.U != 0) {
            t.CoeffRaraCoppie[i] = m.R / m.U;
            t.CoeffQPCoppie[i] = m.P / m.U;
            t.CoeffFrequenteCoppie[i] = m.F / m.U;
        }
        // The span's own ratio from all its loads: each kind weighted by the simply supported
        // mid-span moment it gives, so a small force does not set the ratio of a heavy span.
        const double Lm = t.InMetri ? L : L / 100;
        const double kq = Lm * Lm / 8, kf = Lm / 4, km = 0.5;
        const double U = q.U * kq + f.U * kf + m.U * km;
        if (U != 0) {
            t.CoeffRaraCampata[i] = (q.R * kq + f.R * kf + m.R * km) / U;
            t.CoeffQPCampata[i] = (q.P * kq + f.P * kf + m.P * km) / U;
            t.CoeffFrequenteCampata[i] = (q.F * kq + f.F * kf + m.F * km) / U;
        }
    }
    t.ValoriDiCalcolo = true;
}

void AttivaValoriCaratteristici(TraveCalcolo& t) {
    if (!t.ValoriDiCalcolo) return;
    const auto& k = t.Coefficienti;
    for (auto& c : t.Campate) {
        if (!c.Esiste()) continue;
        if (k.CoeffG1 != 0) c.CaricoG1 /= k.CoeffG1;
        if (k.CoeffG2 != 0) c.CaricoG2 /= k.CoeffG2;
        for (auto& r : c.CarDistr) {
            r.Iniziale = r.InizialeCar;
            r.Finale = r.FinaleCar;
        }
        for (auto& f : c.Forze) f.Valore = f.ValoreCar;
        for (auto& m : c.Coppie) m.Valore = m.ValoreCar;
    }
    t.ValoriDiCalcolo = false;
}

}  // namespace dunor
