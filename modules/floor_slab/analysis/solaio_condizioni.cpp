// Drawing abscissae, bottom-bar levels, design loads and service ratios, the joist section, and
// the load conditions of the slab.
#include <cmath>
#include <cstddef>

#include "common/trave_continua/trave_continua.h"
#include "modules/floor_slab/analysis/solaio_fasi.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void AscisseDisegno(RisultatiSolaio& r) {
    const SolaioCalcolo& s = r.Solaio;
    const int n = s.n();
    const double k = s.InMetri ? 100 : 1;
    const auto luce = [&](int i) { return s.LuceCampata[u(i)] * k; };
    r.LuceSbalzoSin = s.LuceSbalzoSin;
    r.LuceSbalzoDes = s.LuceSbalzoDes;
    r.LunghezzaTotale = 0;
    for (int i = 1; i <= n; ++i) r.LunghezzaTotale += luce(i);

    r.XInizioCampata.assign(u(n + 2), 0.0);
    r.XInizioCampata[0] = PrimoAppoggioDisegno(s.LuceSbalzoSin) - s.LuceSbalzoSin;
    for (int i = 1; i <= n + 1; ++i)
        r.XInizioCampata[u(i)] = r.XInizioCampata[u(i - 1)] + luce(i - 1);

    // The bottom bars lie at the local depth less the cover; where two spans meet the later wins.
    // One value per centimetre: the run's checks hold every length within kLuceMassimaSolaio,
    // so the whole slab's centimetres count well within an int.
    const double fine = r.XInizioCampata[u(n + 1)] + luce(n + 1);
    r.QuotaFerriInf.assign(u(static_cast<int>(std::floor(r.XInizioCampata[0] + fine)) + 1), 0.0);
    const int xmax = static_cast<int>(std::floor(fine));
    for (int x = static_cast<int>(std::ceil(r.XInizioCampata[0])); x <= xmax; ++x)
        for (int i = 0; i <= n + 1; ++i) {
            const double a = r.XInizioCampata[u(i)];
            if (a <= x && x <= a + luce(i)) {
                const double H = i == 0 ? s.AltezzaSbalzoSin : i == n + 1 ? s.AltezzaSbalzoDes
                                                                         : s.AltezzaSolaio;
                r.QuotaFerriInf[u(x)] = H * k - s.Copriferro;
            }
        }
}

void CarichiDiCalcolo(RisultatiSolaio& r) {
    SolaioCalcolo& s = r.Solaio;
    const int n = s.n();
    const std::size_t dim = u(n + 2);
    if (s.MetodoCalcolo == 1) s.Coefficienti = {1.3, 1.5, 1.5};
    else s.Coefficienti = {1, 1, 1};
    const CoefficientiSolaio& c = s.Coefficienti;
    r.CoeffG1 = c.CoeffG1;
    r.CoeffG2 = c.CoeffG2;
    r.CoeffQ = c.CoeffQ;
    r.CaricoG1Car = s.CaricoG1Car;
    r.CaricoG2Car = s.CaricoG2Car;
    r.CaricoQCar = s.CaricoQCar;
    r.CaricoG1Calc.assign(dim, 0.0);
    r.CaricoG2Calc.assign(dim, 0.0);
    r.CaricoQCalc.assign(dim, 0.0);
    r.RapportoRara.assign(dim, 0.0);
    r.RapportoFrequente.assign(dim, 0.0);
    r.RapportoQuasiPermanente.assign(dim, 0.0);
    for (int i = 0; i <= n + 1; ++i) {
        const double g1 = s.CaricoG1Car[u(i)], g2 = s.CaricoG2Car[u(i)], q = s.CaricoQCar[u(i)];
        const double g1d = g1 * c.CoeffG1, g2d = g2 * c.CoeffG2, qd = q * c.CoeffQ;
        r.CaricoG1Calc[u(i)] = g1d;
        r.CaricoG2Calc[u(i)] = g2d;
        r.CaricoQCalc[u(i)] = qd;
        const double somma = g1d + g2d + qd;
        if (somma != 0) {
            r.RapportoRara[u(i)] = (g1 + g2 + q) / somma;
            r.RapportoFrequente[u(i)] = (g1 + g2 + r.Opzioni.Psi1 * q) / somma;
            r.RapportoQuasiPermanente[u(i)] = (g1 + g2 + r.Opzioni.Psi2 * q) / somma;
        }
    }
    r.CaricoG1SbalzoSinCalc = r.CaricoG1Calc[0];
    r.CaricoG2SbalzoSinCalc = r.CaricoG2Calc[0];
    r.CaricoQSbalzoSinCalc = r.CaricoQCalc[0];
    r.CaricoG1SbalzoDesCalc = r.CaricoG1Calc[u(n + 1)];
    r.CaricoG2SbalzoDesCalc = r.CaricoG2Calc[u(n + 1)];
    r.CaricoQSbalzoDesCalc = r.CaricoQCalc[u(n + 1)];
    if (!s.ValoriDiCalcolo) {
        s.CaricoG1 = r.CaricoG1Calc;
        s.CaricoG2 = r.CaricoG2Calc;
        s.CaricoQ = r.CaricoQCalc;
        s.ValoriDiCalcolo = true;
    }
}

void CalcolaInerzia(RisultatiSolaio& r) {
    const SolaioCalcolo& s = r.Solaio;
    const int n = s.n();
    const double b = s.LarghezzaNervatura, i = s.InterasseTravetti, t = s.SpessoreSoletta;
    r.AreaSezione.assign(u(n + 2), 0.0);
    r.InerziaSezione.assign(u(n + 2), 0.0);
    r.RigidezzaFlessionale.assign(u(n + 2), 0.0);
    r.ModuloElastico = 10000 * r.Ecm;
    for (int c = 0; c <= n + 1; ++c) {
        if (s.LuceCampata[u(c)] <= 0) continue;  // a cantilever that does not exist
        const double H = c == 0 ? s.AltezzaSbalzoSin : c == n + 1 ? s.AltezzaSbalzoDes : s.AltezzaSolaio;
        const double A = b * H + (i - b) * t;
        const double S = b * H * H / 2 + (i - b) * t * t / 2;  // about the top face
        const double I0 = b * H * H * H / 3 + (i - b) * t * t * t / 3;
        const double y = S / A;
        r.AreaSezione[u(c)] = A;
        r.InerziaSezione[u(c)] = (I0 - A * y * y) / i;
        r.RigidezzaFlessionale[u(c)] = r.InerziaSezione[u(c)] * r.ModuloElastico;
    }
}

void CondizioniDiCarico(RisultatiSolaio& r) {
    const SolaioCalcolo& s = r.Solaio;
    const int n = s.n();
    const std::size_t nk = u(n + 2);
    r.CampataCaricata.assign(nk, std::vector<bool>(u(n + 2), false));
    r.CaricoCondizione.assign(nk, std::vector<double>(u(n + 2), 0.0));
    for (auto* v : {&r.CaricoPermSbalzoSin, &r.CaricoVarSbalzoSin, &r.CaricoPermSbalzoDes,
                    &r.CaricoVarSbalzoDes, &r.CaricoSbalzoSin, &r.CaricoSbalzoDes})
        v->assign(nk, 0.0);
    const bool sin = s.LuceCampata[0] > 0, des = s.LuceCampata[u(n + 1)] > 0;
    const auto G = [&](int i) { return s.CaricoG1[u(i)] + s.CaricoG2[u(i)]; };
    const auto Q = [&](int i) { return s.CaricoQ[u(i)]; };

    for (int k = 1; k <= n + 1; ++k) {
        auto& caricata = r.CampataCaricata[u(k)];
        auto& carico = r.CaricoCondizione[u(k)];
        SchemaCarico schema;
        if (s.AnalisiTutteCdC) {
            schema = CampateCaricate(n, k);
        } else {
            schema.Campata.assign(u(n + 2), true);
            schema.SbalzoSin = schema.SbalzoDes = true;
        }
        for (int i = 1; i <= n; ++i) {
            const double q = schema.Campata[u(i)] ? Q(i) : 0.0;
            carico[u(i)] = G(i) + q;
            // A span with no variable load shows as unloaded in the patterns.
            caricata[u(i)] = s.AnalisiTutteCdC ? q > 0 : true;
        }
        r.CaricoPermSbalzoSin[u(k)] = sin ? G(0) : 0;
        r.CaricoPermSbalzoDes[u(k)] = des ? G(n + 1) : 0;
        r.CaricoVarSbalzoSin[u(k)] = sin && schema.SbalzoSin ? Q(0) : 0;
        r.CaricoVarSbalzoDes[u(k)] = des && schema.SbalzoDes ? Q(n + 1) : 0;
        r.CaricoSbalzoSin[u(k)] = r.CaricoPermSbalzoSin[u(k)] + r.CaricoVarSbalzoSin[u(k)];
        r.CaricoSbalzoDes[u(k)] = r.CaricoPermSbalzoDes[u(k)] + r.CaricoVarSbalzoDes[u(k)];
        carico[0] = r.CaricoSbalzoSin[u(k)];
        carico[u(n + 1)] = r.CaricoSbalzoDes[u(k)];
        // A cantilever that does not exist is never shown loaded; in the patterns one without
        // variable load shows unloaded, as a span does.
        caricata[0] = sin && schema.SbalzoSin && (!s.AnalisiTutteCdC || Q(0) > 0);
        caricata[u(n + 1)] = des && schema.SbalzoDes && (!s.AnalisiTutteCdC || Q(n + 1) > 0);
    }
}

}  // namespace dunor
