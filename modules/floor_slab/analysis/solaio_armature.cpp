// The bars of one joist: the two diameters of the slab, the distribution bars of the topping,
// the bottom, bent-up and top bars of the spans, the cavallotti and the cantilever bars; and
// the driver of the whole design.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/service/momento_ta.h"
#include "common/util/vettori.h"
#include "modules/floor_slab/analysis/solaio_progetto_calcolo.h"
#include "modules/floor_slab/analysis/solaio_unita.h"
#include "runtime/checked.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// The first index whose diameter is not below fi (mm), 0 when none.
int indice_diametro(const ProgettoSolaio& p, double fi) {
    for (int j = 1; j <= p.NumDiametri; ++j)
        if (p.Diametri[u(j)] >= fi - 1e-9) return j;
    return 0;
}

// Area of one bar of the first diameter written in a bar text; 0 for an empty text.
double area_primo_ferro(const std::string& testo) {
    const auto k = testo.find(rt::kDiameterSign);
    if (k == std::string::npos) return 0;
    const double fi = rt::val(testo.substr(k + rt::kDiameterSign.size()));
    return fi > 0 ? AreaFerro(fi) : 0;
}

// The section envelope of span i, checked against the span's length.
const std::vector<double>& inviluppo(const std::vector<std::vector<double>>& v, int i,
                                     const char* nome) {
    if (u(i) >= v.size() || v[u(i)].empty())
        rt::raise(rt::kSubscript, std::string(nome) + ": no sections for span " + std::to_string(i));
    return v[u(i)];
}

void dimensiona(ProgettoSolaio& p, int n) {
    const auto m = u(n + 2);
    for (auto* v : {&p.AreaInfRichiesta, &p.AreaSupRichiesta, &p.XInizioPiegato, &p.XFinePiegato,
                    &p.XFineMomNegSin, &p.XInizioMomNegDes, &p.LCavallottoSin, &p.LCavallottoDes,
                    &p.LArmSupSin, &p.LArmSupDes, &p.LPiegataSin, &p.LPiegataDes, &p.AncorInfSin,
                    &p.AncorInfDes})
        v->assign(m, 0.0);
    for (auto* v : {&p.ArmInferiore, &p.ArmPiegata, &p.ArmSuperiore, &p.Cavallotti})
        v->assign(m, std::string());
}

// Rejects a slab the design cannot size: the message for the user, or "" when it can go on.
std::string controlla_sezione(const SolaioCalcolo& s, double sigma) {
    if (!(s.LarghezzaNervatura > 0))
        return "Larghezza della nervatura nulla: impossibile progettare i travetti.";
    if (!(s.InterasseTravetti >= s.LarghezzaNervatura))
        return "L'interasse dei travetti deve essere almeno pari alla larghezza della nervatura.";
    if (!(100 * s.AltezzaSolaio - 2 * s.Copriferro > 0))
        return "Altezza del solaio insufficiente per il copriferro.";
    if (!(sigma > 0)) return "Tensione dell'acciaio nulla: impossibile progettare i travetti.";
    for (int i = 1; i <= s.n(); ++i)
        if (!(s.LuceCampata[u(i)] > 0)) return "Luce della campata " + std::to_string(i) + " nulla.";
    return {};
}

}  // namespace

double AreaRichiesta(double M, double d, double sigma) { return 100 * M / (0.9 * d * sigma); }

int AppoggioTaglioSolaio(const RisultatiSolaio& r, int i) {
    double sin = 0, des = 0;
    const auto estremo = [i](const std::vector<std::vector<double>>& v, double& m) {
        for (const auto& condizione : v)
            if (i >= 0 && u(i) < condizione.size()) m = std::max(m, std::fabs(condizione[u(i)]));
    };
    estremo(r.TaglioSinCondizione, sin);
    estremo(r.TaglioDesCondizione, des);
    return des > sin ? i + 1 : i;
}

bool TabellaDiametriSolaio(ProgettoSolaio& p, int NumDiametri) {
    if (NumDiametri < 1 || NumDiametri > 13) return false;
    p.NumDiametri = NumDiametri;
    const auto m = u(NumDiametri + 1);
    p.Diametri.assign(m, 0);
    p.AreeDiametri.assign(m, 0.0);
    p.TestoUnFerro.assign(m, std::string());
    p.TestoDueFerri.assign(m, std::string());
    for (int j = 0; j <= NumDiametri; ++j) {
        const int fi = j == 0 ? 5 : 4 + 2 * j;
        p.Diametri[u(j)] = fi;
        p.AreeDiametri[u(j)] = AreaFerro(fi);
        p.TestoUnFerro[u(j)] = "1" + std::string(rt::kDiameterSign) + std::to_string(fi);
        p.TestoDueFerri[u(j)] = "2" + std::string(rt::kDiameterSign) + std::to_string(fi);
    }
    return true;
}

bool ScegliDiametri(ProgettoSolaio& p, double FiMinPrinc, double AreaInfMax, double Aneg,
                    std::string& messaggio) {
    const int nd = p.NumDiametri;
    const auto A = [&p](int j) { return p.AreeDiametri[u(j)]; };
    const int j0 = indice_diametro(p, FiMinPrinc);
    if (j0 == 0) {
        messaggio = kMsgDiametriInsufficienti;
        return false;
    }
    int D = 0, d = 0;
    for (int j = j0 + 2; j <= nd && D == 0; ++j) {
        if (AreaInfMax <= A(j) + A(j - 2))
            D = j, d = j - 2;
        else if (AreaInfMax <= A(j) + A(j - 1))
            D = j, d = j - 1;
    }
    if (D == 0) {
        if (!(AreaInfMax <= 2 * A(nd))) {
            messaggio = kMsgDiametriInsufficienti;
            return false;
        }
        D = d = nd;
    }
    // The largest hogging span moment must be carried by two bars of D.
    while (2 * A(D) < Aneg) {
        if (D >= nd) {
            messaggio = kMsgDiametriInsufficienti;
            return false;
        }
        ++D;
        d = std::max(1, D - 2);
    }
    p.IndiceDiametro = D;
    p.IndiceDiametroRidotto = d;
    return true;
}

bool ArmaturaRipartizione(ProgettoSolaio& p, double FiMinRipart, double AreaInfMax,
                          double InterasseTravetti, std::string& messaggio) {
    const double Ar = 0.2 * AreaInfMax / InterasseTravetti;  // cm² per metre
    for (int j = indice_diametro(p, FiMinRipart); j >= 1 && j <= p.NumDiametri; ++j) {
        const double passo = Ar > 0 ? std::floor(100 * p.AreeDiametri[u(j)] / Ar) : 30;
        // A spacing that is no number (a steel area past any measure) is none: the next
        // diameter, then the message.
        int s = static_cast<int>(rt::checked_count(std::min(passo, 30.0)).value_or(0));
        s -= s % 5;
        if (s < 15) continue;
        p.ArmRipartizione = std::string(rt::kDiameterSign) + std::to_string(p.Diametri[u(j)]) + "/" +
                            std::to_string(s) + " cm";
        return true;
    }
    messaggio = kMsgDiametriInsufficienti;
    return false;
}

std::string TestoFerriSolaio(const ProgettoSolaio& p, int nd, int nD) {
    const int d = p.IndiceDiametroRidotto, D = p.IndiceDiametro;
    if (d == D) nD += nd, nd = 0;
    const auto gruppo = [&p](int n, int j) {
        return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(p.Diametri[u(j)]);
    };
    if (nd > 0 && nD > 0) return gruppo(nd, d) + "+" + gruppo(nD, D);
    if (nd > 0) return gruppo(nd, d);
    if (nD > 0) return gruppo(nD, D);
    return {};
}

bool ArmatureCampate(const SolaioCalcolo& s, const RisultatiSolaio& r, ProgettoSolaio& p,
                     std::string& messaggio) {
    const int n = s.n();
    const double H = s.AltezzaSolaio, c = s.Copriferro, sigma = p.SigmaAcciaio;
    const double h = p.AltezzaNettaFerri;
    const int d = p.IndiceDiametroRidotto, D = p.IndiceDiametro;
    const double Ad = p.AreeDiametri[u(d)];
    for (int i = 1; i <= n; ++i) {
        const double L = s.LuceCampata[u(i)];
        p.ArmInferiore[u(i)] = p.TestoUnFerro[u(d)];
        p.ArmPiegata[u(i)] = p.AreaInfRichiesta[u(i)] <= 2 * Ad ? p.TestoUnFerro[u(d)] : p.TestoUnFerro[u(D)];
        const double MRc = MomentoResistenteTA(p.ArmInferiore[u(i)], H, c, sigma);

        // Hogging zones and the bent-up bar's bottom run, from the section envelopes.
        const auto& neg = inviluppo(r.InviluppoMomentoNeg, i, "InviluppoMomentoNeg");
        const auto& pos = inviluppo(r.InviluppoMomentoPos, i, "InviluppoMomentoPos");
        int stato_neg = 0, stato_pieg = 0;
        for (std::size_t k = 0; k < neg.size() && k < pos.size(); ++k) {
            const double x = static_cast<double>(k) / 100;
            if (stato_neg == 0 && neg[k] == 0) {
                p.XFineMomNegSin[u(i)] = x + 0.1;
                stato_neg = 1;
            } else if (stato_neg == 1 && neg[k] < 0) {
                p.XInizioMomNegDes[u(i)] = x - 0.1;
                stato_neg = 2;
            }
            if (stato_pieg == 0 && pos[k] >= MRc) {
                p.XInizioPiegato[u(i)] = x - 0.1;
                stato_pieg = 1;
            } else if (stato_pieg == 1 && pos[k] < MRc) {
                p.XFinePiegato[u(i)] = x + 0.1;
                stato_pieg = 2;
            }
        }
        if (stato_neg == 1) p.XInizioMomNegDes[u(i)] = L;
        p.XFineMomNegSin[u(i)] = std::max(0.0, p.XFineMomNegSin[u(i)]);
        p.XInizioMomNegDes[u(i)] = std::max(0.0, p.XInizioMomNegDes[u(i)]);
        const double fine_sin = p.XFineMomNegSin[u(i)], inizio_des = p.XInizioMomNegDes[u(i)];

        if (stato_pieg == 0) {
            // Between the hogging zones, leaving room for the bends.
            if (fine_sin == 0 && inizio_des == 0) {
                p.XInizioPiegato[u(i)] = L / 3;
                p.XFinePiegato[u(i)] = 3 * L / 4;
            } else {
                p.XInizioPiegato[u(i)] =
                    (fine_sin != 0 ? fine_sin : s.BaseAppoggio[u(i)] / 200) + h + 0.1;
                p.XFinePiegato[u(i)] = inizio_des != 0
                                           ? inizio_des - h - 0.1
                                           : L - (s.BaseAppoggio[u(i + 1)] / 200 + h + 0.1);
            }
        }

        // Top bar along the span.
        if (r.MomentoNegCampata[u(i)] < 0) {
            const std::string scelte[] = {TestoFerriSolaio(p, 1, 0), TestoFerriSolaio(p, 0, 1),
                                          TestoFerriSolaio(p, 2, 0), TestoFerriSolaio(p, 1, 1),
                                          TestoFerriSolaio(p, 0, 2)};
            const auto it = std::find_if(std::begin(scelte), std::end(scelte), [&](const std::string& t) {
                return AreaFerri(t) > p.AreaSupRichiesta[u(i)];
            });
            if (it == std::end(scelte)) {
                messaggio = kMsgDiametriInsufficienti;
                return false;
            }
            p.ArmSuperiore[u(i)] = *it;
        } else if (r.MomentoNegCampata[u(i)] == 0 && inizio_des - fine_sin < L / 3) {
            p.ArmSuperiore[u(i)] = p.TestoUnFerro[u(d)];
        }

        // The straight bar alone carries the span: the bent-up bar runs along the middle third.
        if (r.MomentoCampata[u(i)] < MRc) {
            p.XInizioPiegato[u(i)] = L / 3;
            p.XFinePiegato[u(i)] = 2 * L / 3;
        }
        if (p.XInizioPiegato[u(i)] == 0) p.XInizioPiegato[u(i)] = L / 3;
        if (p.XFinePiegato[u(i)] == 0) p.XFinePiegato[u(i)] = 3 * L / 4;
    }
    return true;
}

bool ArmatureAppoggi(const SolaioCalcolo& s, const RisultatiSolaio& r, ProgettoSolaio& p,
                     std::string& messaggio) {
    const int n = s.n();
    const double sigma = p.SigmaAcciaio, h = p.AltezzaNettaFerri;
    const int d = p.IndiceDiametroRidotto, D = p.IndiceDiametro;
    const double Ad = p.AreeDiametri[u(d)], AD = p.AreeDiametri[u(D)];

    // Largest shear of the spans and the cantilevers, largest support moment.
    std::vector<double> taglio(r.TaglioMaxCampata.begin(), r.TaglioMaxCampata.begin() + n + 1);
    int k = 1;
    p.TaglioMax = MaxVettore(taglio, 1, k).value_or(0);
    p.CampataTaglioMax = k;
    p.AppoggioTaglioMax = AppoggioTaglioSolaio(r, k);
    // A cantilever's root carries its whole load: where that is the largest shear, the shear is
    // checked at the cantilever's support.
    for (const auto& [v, j] : {std::pair{&r.TaglioSbalzoSin, 1}, std::pair{&r.TaglioSbalzoDes, n + 1}})
        for (double V : *v)
            if (std::fabs(V) > p.TaglioMax) {
                p.TaglioMax = std::fabs(V);
                p.AppoggioTaglioMax = j;
            }
    std::vector<double> appoggi(u(n + 2), 0.0);
    for (int j = 1; j <= n + 1; ++j) appoggi[u(j)] = std::fabs(r.MomentoAppoggio[u(j)]);
    k = 1;
    p.MomentoMaxAppoggi = MaxVettore(appoggi, 1, k).value_or(0);
    p.AppoggioMomentoMax = k;
    p.AreaSupMax = AreaRichiesta(p.MomentoMaxAppoggi, p.AltezzaUtile, sigma);

    // End supports: without a cantilever one bar of d; with one, the cantilever bar and the
    // cavallotto from the table, the end span's bent-up bar counting when it rises close enough.
    const auto estremo = [&](double M, double dSbalzo, bool piegata_conta, const std::string& piegata,
                             std::string& sbalzo, std::string& cavallotto) {
        double As = AreaRichiesta(M, dSbalzo, sigma);
        if (piegata_conta) As -= AreaFerri(piegata);
        struct Riga {
            double limite;
            int sbalzo_d, sbalzo_D, cav_d, cav_D;
        };
        const Riga righe[] = {{Ad, 1, 0, 0, 0},           {2 * Ad, 1, 0, 1, 0},
                              {Ad + AD, 1, 0, 0, 1},      {3 * Ad, 2, 0, 1, 0},
                              {2 * Ad + AD, 2, 0, 0, 1},  {Ad + 2 * AD, 0, 2, 1, 0},
                              {3 * AD, 0, 2, 0, 1},       {4 * AD, 0, 2, 0, 2}};
        for (const Riga& g : righe) {
            if (As <= g.limite) {
                sbalzo = TestoFerriSolaio(p, g.sbalzo_d, g.sbalzo_D);
                cavallotto = TestoFerriSolaio(p, g.cav_d, g.cav_D);
                return true;
            }
        }
        messaggio = kMsgNumeroFerriInsufficienti;
        return false;
    };
    const double L0 = s.LuceCampata[u(0)], LN1 = s.LuceCampata[u(n + 1)];
    p.ArmSbalzoSin.clear();
    p.ArmSbalzoDes.clear();
    if (L0 == 0) {
        p.Cavallotti[1] = p.TestoUnFerro[u(d)];
    } else {
        const bool conta = p.XInizioPiegato[1] >= 0.7 + h - s.BaseAppoggio[1] / 200;
        if (!estremo(r.MomentoAppoggio[1], p.AltezzaUtileSbalzoSin, conta, p.ArmPiegata[1],
                     p.ArmSbalzoSin, p.Cavallotti[1]))
            return false;
    }
    if (LN1 == 0) {
        p.Cavallotti[u(n + 1)] = p.TestoUnFerro[u(d)];
    } else {
        const bool conta = s.LuceCampata[u(n)] - p.XFinePiegato[u(n)] >=
                           0.7 + h - s.BaseAppoggio[u(n + 1)] / 200;
        if (!estremo(r.MomentoAppoggio[u(n + 1)], p.AltezzaUtileSbalzoDes, conta, p.ArmPiegata[u(n)],
                     p.ArmSbalzoDes, p.Cavallotti[u(n + 1)]))
            return false;
    }

    // Internal supports: what the top and bent-up bars of the two spans leave uncovered.
    for (int j = 2; j <= n; ++j) {
        double As = AreaRichiesta(r.MomentoAppoggio[u(j)], p.AltezzaUtile, sigma);
        for (const std::string* t : {&p.ArmSuperiore[u(j - 1)], &p.ArmSuperiore[u(j)],
                                     &p.ArmPiegata[u(j - 1)], &p.ArmPiegata[u(j)]})
            As -= area_primo_ferro(*t);
        p.Cavallotti[u(j)].clear();
        if (As <= 0) continue;
        const std::string scelte[] = {
            TestoFerriSolaio(p, 1, 0), TestoFerriSolaio(p, 0, 1), TestoFerriSolaio(p, 2, 0),
            TestoFerriSolaio(p, 1, 1), TestoFerriSolaio(p, 0, 2), TestoFerriSolaio(p, 1, 2),
            TestoFerriSolaio(p, 0, 3), TestoFerriSolaio(p, 0, 4)};
        const auto it = std::find_if(std::begin(scelte), std::end(scelte),
                                     [&](const std::string& t) { return As <= AreaFerri(t); });
        if (it == std::end(scelte)) {
            messaggio = kMsgNumeroFerriInsufficienti;
            return false;
        }
        p.Cavallotti[u(j)] = *it;
    }
    return true;
}

bool ProgettaSolaio(const SolaioCalcolo& solaio, RisultatiSolaio& r, const OpzioniSolaio& o) {
    SolaioCalcolo s = solaio;
    TrasformaInMetri(s);
    const int n = s.n();
    r.Progetto = {};
    ProgettoSolaio p;
    const auto fallisce = [&r](std::string messaggio) {
        r.Progetto = {};
        r.Messaggio = std::move(messaggio);
        return false;
    };

    p.SigmaAcciaio = r.SigmaFeAmm;
    if (std::string e = controlla_sezione(s, p.SigmaAcciaio); !e.empty()) return fallisce(e);
    const double c = s.Copriferro;
    p.AltezzaUtile = 100 * s.AltezzaSolaio - c;
    p.AltezzaUtileSbalzoSin = 100 * s.AltezzaSbalzoSin - c;
    p.AltezzaUtileSbalzoDes = 100 * s.AltezzaSbalzoDes - c;
    p.AltezzaNettaFerri = s.AltezzaSolaio - 2 * c / 100;
    for (const auto& [L, dSbalzo] : {std::pair{s.LuceCampata[0], p.AltezzaUtileSbalzoSin},
                                     std::pair{s.LuceCampata[u(n + 1)], p.AltezzaUtileSbalzoDes}})
        if (L > 0 && !(dSbalzo > 0)) return fallisce("Altezza dello sbalzo insufficiente per il copriferro.");
    dimensiona(p, n);
    if (!TabellaDiametriSolaio(p, o.NumDiametri)) return fallisce(std::string(kMsgDiametriInsufficienti));

    // Required steel of the spans and of the most stressed one.
    const double d = p.AltezzaUtile, sigma = p.SigmaAcciaio;
    for (int i = 1; i <= n; ++i) {
        p.AreaInfRichiesta[u(i)] = AreaRichiesta(r.MomentoCampata[u(i)], d, sigma);
        p.AreaSupRichiesta[u(i)] = AreaRichiesta(std::fabs(r.MomentoNegCampata[u(i)]), d, sigma);
    }
    std::vector<double> campate(r.MomentoCampata.begin(), r.MomentoCampata.begin() + n + 1);
    std::vector<double> negativi(r.MomentoNegCampata.begin(), r.MomentoNegCampata.begin() + n + 1);
    int k = 1;
    p.MomentoMaxCampate = MaxVettore(campate, 1, k).value_or(0);
    p.CampataMomentoMax = k;
    const double Mneg = MinVettore(negativi, 1, k).value_or(0);
    if (p.MomentoMaxCampate == 0) p.MomentoMaxCampate = std::fabs(Mneg);
    p.AreaInfMax = AreaRichiesta(p.MomentoMaxCampate, d, sigma);
    const double Aneg = AreaRichiesta(std::fabs(Mneg), d, sigma);

    std::string messaggio;
    if (!ScegliDiametri(p, o.FiMinPrinc, p.AreaInfMax, Aneg, messaggio) ||
        !ArmaturaRipartizione(p, o.FiMinRipart, p.AreaInfMax, s.InterasseTravetti, messaggio) ||
        !ArmatureCampate(s, r, p, messaggio) || !ArmatureAppoggi(s, r, p, messaggio))
        return fallisce(messaggio);
    FrecciaSolaio(s, r, p);
    VerificheSolaio(s, r, p);
    EstensioniSolaio(s, r, o, p);
    r.Progetto = std::move(p);
    return true;
}

}  // namespace dunor
