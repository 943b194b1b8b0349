// Drawing abscissas, section properties, load conditions and cantilever loads.
#include <cmath>
#include <cstddef>

#include "common/trave_continua/trave_continua.h"

#include "modules/continuous_beam/analysis/trave_con_fasi.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void AscisseDisegno(RisultatiTrave& r) {
    const TraveCalcolo& t = r.Trave;
    const int n = t.n();
    const double k = t.InMetri ? 100 : 1;
    r.LuceSbalzoSin = t.campata(0).LuceCampata * k;
    r.LuceSbalzoDes = t.campata(n + 1).LuceCampata * k;
    r.LunghezzaTotale = 0;
    for (int i = 1; i <= n; ++i) r.LunghezzaTotale += t.campata(i).LuceCampata * k;

    // The first support at the multiple of 10 at or above 75 cm plus the left cantilever.
    const double s = PrimoAppoggioDisegno(r.LuceSbalzoSin);
    r.XInizioCampata.assign(u(n + 3), 0.0);
    r.XInizioCampata[0] = s - r.LuceSbalzoSin;
    for (int i = 1; i <= n + 2; ++i)
        r.XInizioCampata[u(i)] = r.XInizioCampata[u(i - 1)] + t.campata(i - 1).LuceCampata * k;

    // One value per centimetre: the run's checks hold every length within kMaxLunghezzaCella,
    // so the whole beam's centimetres count well within an int.
    const int xmax = static_cast<int>(std::floor(r.XInizioCampata[u(n + 2)]));
    r.AltezzaUtileX.assign(u(xmax + 1), 0.0);
    // Each member over the whole centimetres it covers, ends included; at a support the member
    // on the right has the last word.
    const int xmin = static_cast<int>(std::ceil(r.XInizioCampata[0]));
    for (int i = 0; i <= n + 1; ++i) {
        const auto& c = t.campata(i);
        const double inizio = r.XInizioCampata[u(i)], fine = inizio + c.LuceCampata * k;
        if (!(inizio <= fine)) continue;
        const int da = std::max(xmin, static_cast<int>(std::ceil(inizio)));
        const int a = std::min(xmax, static_cast<int>(std::floor(fine)));
        for (int x = std::max(da, 0); x <= a; ++x) r.AltezzaUtileX[u(x)] = c.AltezzaTotale * k - r.Parametri.Copriferro;
    }
}

void Inerzie(RisultatiTrave& r) {
    const TraveCalcolo& t = r.Trave;
    for (int i = 0; i <= t.n() + 1; ++i) {
        const auto& c = t.campata(i);
        if (!c.Esiste()) continue;
        const double bw = c.BaseAnima, B = c.BaseMaggiore, hf = c.AltezzaAla, H = c.AltezzaTotale;
        const double A = hf * (B - bw) + H * bw;
        const double S = (bw * H * H + (B - bw) * hf * hf) / 2;
        const double yG = S / A;
        const double I0 = (bw * H * H * H + (B - bw) * hf * hf * hf) / 3;
        r.AreaSezione[u(i)] = A;
        r.InerziaSezione[u(i)] = I0 - yG * yG * A;
    }
}

bool RigaPermanente(int codice) { return codice == 0 || codice == 1; }

bool RigaAgisce(const RisultatiTrave& r, int h, int i, int codice) {
    return RigaPermanente(codice) || r.CampataCaricata.at(u(h)).at(u(i));
}

namespace {

// Moment (hogging positive) about the cantilever's support of its rows that `conta` selects.
template <class Filtro>
double momento_righe_sbalzo(const CampataTrave& c, bool sinistro, Filtro conta) {
    const double L = c.LuceCampata;
    double M = 0;
    for (const auto& q : c.CarDistr) {
        if (!conta(q.Codice)) continue;
        const double D = q.Distanza, A = q.Ampiezza;
        // The rectangle of height q2 and the triangle of height q1 − q2 peaking at D.
        if (sinistro)
            M += (L - D - A / 2) * A * q.Finale + (L - D - A / 3) * A * (q.Iniziale - q.Finale) / 2;
        else
            M += (D + A / 2) * A * q.Finale + (D + A / 3) * A * (q.Iniziale - q.Finale) / 2;
    }
    for (const auto& f : c.Forze)
        if (conta(f.Codice)) M += f.Valore * (sinistro ? L - f.Distanza : f.Distanza);
    for (const auto& m : c.Coppie)
        if (conta(m.Codice)) M += sinistro ? -m.Valore : m.Valore;
    return M;
}

}  // namespace

void QSbalziEquivalente(RisultatiTrave& r) {
    const TraveCalcolo& t = r.Trave;
    const int n = t.n();
    const auto tutte = [](int) { return true; };
    const auto risultante = [](const CampataTrave& c) {
        double R = 0;
        for (const auto& q : c.CarDistr) R += q.Ampiezza * (q.Iniziale + q.Finale) / 2;
        for (const auto& f : c.Forze) R += f.Valore;
        return R;
    };
    const auto& sin = t.campata(0);
    const auto& des = t.campata(n + 1);
    r.MomentoCarichiSbalzoSin = sin.Esiste() ? momento_righe_sbalzo(sin, true, tutte) : 0;
    r.QEquivSbalzoSin =
        sin.Esiste() ? 2 * r.MomentoCarichiSbalzoSin / (sin.LuceCampata * sin.LuceCampata) : 0;
    r.MomentoCarichiSbalzoDes = des.Esiste() ? momento_righe_sbalzo(des, false, tutte) : 0;
    r.QEquivSbalzoDes =
        des.Esiste() ? 2 * r.MomentoCarichiSbalzoDes / (des.LuceCampata * des.LuceCampata) : 0;
    r.TaglioSbalzoSin = sin.Esiste() ? -risultante(sin) : 0;
    r.TaglioSbalzoDes = des.Esiste() ? risultante(des) : 0;
}

void CondizioniDiCarico(RisultatiTrave& r) {
    const TraveCalcolo& t = r.Trave;
    const int n = t.n();
    const std::size_t nh = u(n + 2);
    r.CaricoVariabileCampata.assign(u(n + 2), 0.0);
    r.CampataCaricata.assign(nh, std::vector<bool>(u(n + 2), false));
    r.CaricoCondizione.assign(nh, Vettore(u(n + 2), 0.0));
    for (auto* v : {&r.CaricoPermSbalzoSin, &r.CaricoPermSbalzoDes, &r.CaricoVarSbalzoSin,
                    &r.CaricoVarSbalzoDes, &r.CaricoSbalzoSin, &r.CaricoSbalzoDes,
                    &r.MomentoSbalzoSin, &r.MomentoSbalzoDes})
        v->assign(nh, 0.0);

    const auto& sin = t.campata(0);
    const auto& des = t.campata(n + 1);
    const double g0 = sin.CaricoG1 + sin.CaricoG2, gn = des.CaricoG1 + des.CaricoG2;
    const double L0 = sin.LuceCampata, Ln = des.LuceCampata;
    const auto g = [&](int i) { return t.campata(i).CaricoG1 + t.campata(i).CaricoG2; };
    // A cantilever's permanent rows act in every condition; only its variable rows follow the
    // pattern. Their equivalent uniform loads split the same way.
    const double MpSin = sin.Esiste() ? momento_righe_sbalzo(sin, true, RigaPermanente) : 0;
    const double MpDes = des.Esiste() ? momento_righe_sbalzo(des, false, RigaPermanente) : 0;
    const double MvSin = r.MomentoCarichiSbalzoSin - MpSin, MvDes = r.MomentoCarichiSbalzoDes - MpDes;
    const auto equivalente = [](double M, double L) { return L > 0 ? 2 * M / (L * L) : 0.0; };

    for (int h = 1; h <= n + 1; ++h) {
        auto& caricata = r.CampataCaricata[u(h)];
        r.CaricoPermSbalzoSin[u(h)] = g0;
        r.CaricoPermSbalzoDes[u(h)] = gn;
        if (!r.Parametri.AnalisiTutteCdC) {
            r.CaricoVarSbalzoSin[u(h)] = r.QEquivSbalzoSin;
            r.CaricoVarSbalzoDes[u(h)] = r.QEquivSbalzoDes;
            for (int i = 0; i <= n + 1; ++i) {
                r.CaricoVariabileCampata[u(i)] = 0.001;
                r.CaricoCondizione[u(h)][u(i)] = g(i) + 0.001;
                caricata[u(i)] = true;
            }
            r.MomentoSbalzoSin[u(h)] = r.MomentoCarichiSbalzoSin + g0 * L0 * L0 / 2;
            r.MomentoSbalzoDes[u(h)] = r.MomentoCarichiSbalzoDes + gn * Ln * Ln / 2;
        } else {
            const SchemaCarico schema = CampateCaricate(n, h);
            for (int j = 1; j <= n; ++j) caricata[u(j)] = schema.Campata[u(j)];
            for (int j = 1; j <= n; ++j) {
                r.CaricoVariabileCampata[u(j)] = 0.001;
                r.CaricoCondizione[u(h)][u(j)] = g(j) + (caricata[u(j)] ? 0.001 : 0.0);
            }
            const bool sin_caricato = sin.Esiste() && schema.SbalzoSin;
            const bool des_caricato = des.Esiste() && schema.SbalzoDes;
            caricata[0] = sin_caricato;
            caricata[u(n + 1)] = des_caricato;
            r.CaricoPermSbalzoSin[u(h)] = g0 + equivalente(MpSin, L0);
            r.CaricoPermSbalzoDes[u(h)] = gn + equivalente(MpDes, Ln);
            r.CaricoVarSbalzoSin[u(h)] = caricata[1] ? 0 : equivalente(MvSin, L0);
            r.CaricoVarSbalzoDes[u(h)] = caricata[u(n)] ? 0 : equivalente(MvDes, Ln);
            r.MomentoSbalzoSin[u(h)] = g0 * L0 * L0 / 2 + MpSin + (caricata[1] ? 0 : MvSin);
            r.MomentoSbalzoDes[u(h)] = gn * Ln * Ln / 2 + MpDes + (caricata[u(n)] ? 0 : MvDes);
        }
        r.CaricoSbalzoSin[u(h)] = r.CaricoPermSbalzoSin[u(h)] + r.CaricoVarSbalzoSin[u(h)];
        r.CaricoSbalzoDes[u(h)] = r.CaricoPermSbalzoDes[u(h)] + r.CaricoVarSbalzoDes[u(h)];
    }
}

}  // namespace dunor
