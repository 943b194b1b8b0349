// The analysis driver: what the run needs, the stages in their order, and a failed run that
// keeps nothing.
#include "modules/inverted_beam/analysis/trave_rov_analisi.h"
#include "common/bar_areas/stringhe_ferri.h"
#include "modules/inverted_beam/analysis/trave_rov_verifiche.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "common/materials/materiali.h"
#include "modules/inverted_beam/analysis/trave_rov_input.h"
#include "modules/inverted_beam/analysis/trave_rov_progetto.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/math.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

RisultatiTraveRov fallita(std::string messaggio) {
    RisultatiTraveRov r;
    r.Riuscito = false;
    r.Messaggio = std::move(messaggio);
    return r;
}

bool finito(double x) { return std::isfinite(x); }

bool tutti_finiti(const MatriceRov& m) {
    for (const auto& riga : m)
        for (double x : riga)
            if (!finito(x)) return false;
    return true;
}

bool tutti_finiti(const VettoreRov& v) {
    return std::all_of(v.begin(), v.end(), [](double x) { return finito(x); });
}

// Section properties of every span of non-zero length (m): an inverted T with the flange at the
// bottom, a rectangle when its web is as wide as the flange.
void CaratteristicheSezioni(RisultatiTraveRov& r) {
    const TraveRovCalcolo& t = r.Trave;
    for (int i = 0; i <= r.n + 1; ++i) {
        const std::size_t k = u(i);
        if (!(t.LuceCampata[k] > 0)) continue;
        const double H = t.AltezzaTotale[k], h = t.AltezzaAla[k];
        const double b = t.BaseAnima[k], Bf = t.BaseMaggiore[k];
        const double A = H * b + h * (Bf - b);
        const double S = b * H * H / 2 + (Bf - b) * h * h / 2;
        const double y = S / A;
        const double I0 = b * H * H * H / 3 + (Bf - b) * h * h * h / 3;
        r.AreaSezione[k] = A;
        r.InerziaSezione[k] = I0 - A * y * y;
    }
}

// One results set: n sections per span (ns for the cantilevers), every span when `tutte`, else
// only those of non-zero length; the pressure as k·w times `fattore_pressione`.
void RiempiInsieme(const RisultatiTraveRov& r, int ns_campata, int ns_sbalzo, bool tutte,
                   double fattore_pressione, MatriceRov& X, MatriceRov& W, MatriceRov& Th,
                   MatriceRov& M, MatriceRov& V, MatriceRov& P) {
    const int n = r.n;
    for (auto* a : {&X, &W, &Th, &M, &V, &P}) a->assign(u(n + 2), {});
    for (int i = 0; i <= n + 1; ++i) {
        const int ns = (i == 0 || i == n + 1) ? ns_sbalzo : ns_campata;
        for (auto* a : {&X, &W, &Th, &M, &V, &P}) (*a)[u(i)].assign(u(ns + 1), 0.0);
        const double luce = r.Trave.LuceCampata[u(i)];
        if (!tutte && !(luce > 0)) continue;
        for (int s = 0; s <= ns; ++s) {
            const double xs = luce * s / ns;
            const EffettoCarico e = SovrapposizioneX(r.Winkler, r.AscissaAppoggio[u(i)] + xs, i);
            X[u(i)][u(s)] = xs;
            W[u(i)][u(s)] = e.CedimentoCarico;
            Th[u(i)][u(s)] = e.RotazioneCarico;
            M[u(i)][u(s)] = e.MomentoCarico;
            V[u(i)][u(s)] = e.TaglioCarico;
            P[u(i)][u(s)] = fattore_pressione * e.CedimentoCarico;
        }
    }
}

}  // namespace

OpzioniTraveRov OpzioniTraveRovDa(const StatoOpzioniModulo& m, int num_diametri,
                                  const std::array<double, 14>& psi1,
                                  const std::array<double, 14>& psi2) {
    OpzioniTraveRov o;
    o.FiMinPrinc = DiametroMinimoDelProgramma(m.FiMinPrinc);
    o.FiMinPar = DiametroMinimoDelProgramma(m.FiMinPar);
    o.FiMinStaf = DiametroMinimoDelProgramma(m.FiMinStaf);
    o.PassoMinStaf = m.PassoMinStaf;
    o.NumSezCampata = m.NumSezCampata;
    o.TaglioParete = m.TaglioParete;
    o.NumDiametri = num_diametri;
    o.Psi1 = psi1;
    o.Psi2 = psi2;
    return o;
}

DatiMateriali ValoriMaterialiTraveRov(const DatiTraveRov& d, DatiMateriali base) {
    return ValoriMaterialiModulo(d, std::move(base));
}

MaterialiCalcolo MaterialiTraveRov(const DatiTraveRov& d, const DatiMateriali& base) {
    return CalcolaMateriali(ValoriMaterialiTraveRov(d, base));
}

std::array<CasellaDerivataRov, 4> CaselleDerivateRov(const DatiTraveRov& d, const DatiMateriali& base) {
    const MaterialiCalcolo m = MaterialiTraveRov(d, base);
    const bool cls = !d.TestoDati[kRovRck].empty(), acciaio = !d.TestoDati[kRovFyk].empty();
    const auto testo = [](bool c, double v) { return c ? rt::format_number(v, "0.00") : std::string(); };
    return {{{kRovFcd, testo(cls, m.Fcd)},
             {kRovTauRd, testo(cls, m.TauRd)},
             {kRovFctd, testo(cls, m.Fctd)},
             {kRovFyd, testo(acciaio, m.Fyd)}}};
}

std::string ControllaDatiTraveRov(const DatiTraveRov& d, const MaterialiCalcolo& m,
                                  const OpzioniTraveRov& o) {
    const int n = d.NumCampate;
    if (n < 1 || n > kMaxCampateRov) return "Numero di campate non valido.";
    const std::size_t campate = u(n + 2);
    for (const auto* v : {&d.LuceCampata, &d.PesoProprio, &d.BaseAnima, &d.BaseMaggiore,
                          &d.AltezzaAla, &d.AltezzaTotale, &d.LarghezzaAppoggio,
                          &d.CaricoG1Pilastro, &d.CaricoG2Pilastro, &d.CaricoQPilastro,
                          &d.MomentoPilastro})
        if (v->size() < campate) return "Dati della trave incompleti.";
    if (d.CodiceCarico.size() < campate) return "Dati della trave incompleti.";
    const double c = d.Copriferro;
    if (!(c >= 0) || !finito(c)) return "Copriferro non valido.";
    if (!(d.CostanteElastica > 0) || !finito(d.CostanteElastica))
        return "Costante elastica del terreno non valida: deve essere maggiore di 0.";
    if (!(d.SporgenzaSottofond >= 0) || !finito(d.SporgenzaSottofond))
        return "Sporgenza della sottofondazione non valida.";
    // Beyond the grids' bound the run would size its profile of depths by the beam's length.
    for (int i = 0; i <= n + 1; ++i) {
        const std::size_t k = u(i);
        for (double v : {d.LuceCampata[k], d.AltezzaTotale[k], d.AltezzaAla[k], d.BaseAnima[k],
                         d.BaseMaggiore[k], d.LarghezzaAppoggio[k]})
            if (!(v <= kMaxMisuraRov)) return kMessaggioMisuraRov;
    }
    for (int i = 0; i <= n + 1; ++i) {
        const std::size_t k = u(i);
        const bool sbalzo = i == 0 || i == n + 1;
        if (sbalzo && d.LuceCampata[k] == 0) continue;
        const std::string nome = i == 0       ? "dello sbalzo sinistro"
                                 : i == n + 1 ? "dello sbalzo destro"
                                              : "della campata " + std::to_string(i);
        const double L = d.LuceCampata[k], H = d.AltezzaTotale[k], h = d.AltezzaAla[k];
        const double b = d.BaseAnima[k], Bf = d.BaseMaggiore[k];
        if (!(L > 0) || !finito(L)) return "Luce " + nome + " non valida.";
        if (!(Bf > 0) || !(H > 0) || !(h >= 0) || h > H || !finito(Bf + H + h + b))
            return "Sezione " + nome + " non valida.";
        // The bars and stirrups sit inside the cover of the web and of the height.
        const bool rettangolo = h == 0 || h == H;
        if (!(H > 2 * c) || !((rettangolo ? Bf : b) > 2 * c))
            return "Sezione " + nome + " insufficiente per il copriferro.";
        // The flange's bottom legs need a depth inside the flange.
        if (!rettangolo && !(h > c)) return "Sezione " + nome + " non valida.";
        if (!(d.PesoProprio[k] >= 0) || !finito(d.PesoProprio[k]))
            return "Peso proprio " + nome + " non valido.";
    }
    for (int j = 1; j <= n + 1; ++j) {
        const std::size_t k = u(j);
        if (!(d.LarghezzaAppoggio[k] >= 0) || !finito(d.LarghezzaAppoggio[k]))
            return "Larghezza del pilastro " + std::to_string(j) + " non valida.";
        if (!finito(d.CaricoG1Pilastro[k] + d.CaricoG2Pilastro[k] + d.CaricoQPilastro[k] +
                    d.MomentoPilastro[k]))
            return "Carichi del pilastro " + std::to_string(j) + " non validi.";
    }
    if (std::string e = ControllaMaterialiCalcolo(ValoriMaterialiTraveRov(d, {}), m, d.MetodoCalcolo);
        !e.empty())
        return e;
    if (std::string e = ControllaAcciaioSLU(m, d.MetodoCalcolo); !e.empty()) return e;
    if (d.MetodoCalcolo == 1 && !(m.SigSLim2 > 0)) return "Tensione limite dell'acciaio non valida.";
    // The service stresses and cracks of the limit states use n as well.
    if (!(d.CoeffOmog > 0) || !finito(d.CoeffOmog))
        return "Coefficiente di omogeneizzazione non valido: deve essere maggiore di zero.";
    if (o.NumSezCampata < 1) return "Numero di sezioni per campata non valido.";
    if (o.NumDiametri < 1 || o.NumDiametri > 13) return "Tabella dei diametri non valida.";
    return "";
}

void CorreggiCodiciCarico(DatiTraveRov& d) {
    for (int j = 1; j <= d.NumCampate + 1 && u(j) < d.CodiceCarico.size(); ++j)
        if (d.CodiceCarico[u(j)] == 0) d.CodiceCarico[u(j)] = 1;
}

RisultatiTraveRov IniziaTraveRov(const DatiTraveRov& d, const MaterialiCalcolo& m,
                                 const OpzioniTraveRov& o) {
    RisultatiTraveRov r;
    const int n = d.NumCampate;
    r.n = n;
    r.NumAppoggi = n + 1;
    auto& p = r.Parametri;
    p.MetodoCalcolo = d.MetodoCalcolo;
    p.Copriferro = d.Copriferro;
    p.CostanteElastica = d.CostanteElastica;
    p.SporgenzaSottofond = d.SporgenzaSottofond;
    p.CaricoLimite = d.CaricoLimite;
    p.CoeffOmog = d.CoeffOmog;
    // In limit states the design's working stresses are the design strengths.
    p.SigmaFeAmm = d.MetodoCalcolo == 1 ? m.Fyd : d.SigmaFeAmm;
    p.SigmaCAmm = d.MetodoCalcolo == 1 ? m.Fcd : d.SigmaCAmm;
    p.TauC0 = d.TauC0;
    p.TauC1 = d.TauC1;
    p.TauTorsione = d.TauTorsione;
    p.Opzioni = o;
    r.MaterialiProgetto = m;
    r.Ecm = m.Ecm;
    r.Fcd = m.Fcd;
    r.Fyd = m.Fyd;
    r.Fyk = m.Fyk;
    r.Fctm = m.Fctm;
    r.SigSLim2 = m.SigSLim2;

    r.Trave = CopiaTraveRov(d);
    TraveRovCalcolo& t = r.Trave;
    t.Psi1 = o.Psi1;
    t.Psi2 = o.Psi2;
    r.LuceSbalzoSin = t.LuceCampata[0];
    r.LuceSbalzoDes = t.LuceCampata[u(n + 1)];
    r.AltezzaMax = *std::max_element(t.AltezzaTotale.begin(), t.AltezzaTotale.end());

    // Column 1 at the first multiple of 10 cm not below 75 + the left cantilever.
    double a = 75 + r.LuceSbalzoSin;
    if (rt::mod(a, 10) > 0) a = a - rt::mod(a, 10) + 10;
    r.XInizioCampata.assign(u(n + 2), 0.0);
    r.XInizioCampata[0] = a - r.LuceSbalzoSin;
    for (int i = 1; i <= n + 1; ++i)
        r.XInizioCampata[u(i)] = r.XInizioCampata[u(i - 1)] + t.LuceCampata[u(i - 1)];
    const double fine = r.XInizioCampata[u(n + 1)] + t.LuceCampata[u(n + 1)];
    r.ProfiloAltezzaUtile.assign(u(static_cast<int>(std::floor(fine)) + 1), 0.0);
    for (int i = 0; i <= n + 1; ++i) {
        if (!(t.LuceCampata[u(i)] > 0)) continue;  // a missing cantilever covers nothing
        const double x0 = r.XInizioCampata[u(i)], x1 = x0 + t.LuceCampata[u(i)];
        for (int x = static_cast<int>(std::ceil(x0)); x <= static_cast<int>(std::floor(x1)); ++x)
            r.ProfiloAltezzaUtile[u(x)] = t.AltezzaTotale[u(i)] - p.Copriferro;
    }

    r.AltezzaStaffa.assign(u(n + 2), 0.0);
    r.NumeroAppoggio.assign(u(n + 2), 0);
    r.TipoSezione.assign(u(n + 2), 1);
    for (int i = 0; i <= n + 1; ++i) {
        r.AltezzaStaffa[u(i)] = t.AltezzaTotale[u(i)] - 2 * p.Copriferro;
        r.NumeroAppoggio[u(i)] = i;
    }
    CoefficientiMetodoRov(t, p.MetodoCalcolo);
    AttivaValoriDiCalcolo(t);

    r.LunghezzaComplessiva = 0;
    for (int i = 0; i <= n + 1; ++i) {
        r.LunghezzaComplessiva += t.LuceCampata[u(i)];
        const double h = t.AltezzaAla[u(i)], H = t.AltezzaTotale[u(i)];
        if (h == 0 || h == H) {
            r.TipoSezione[u(i)] = 1;
            t.BaseAnima[u(i)] = t.BaseMaggiore[u(i)];
        } else {
            r.TipoSezione[u(i)] = 2;
        }
    }
    r.LunghezzaTotale = r.LunghezzaComplessiva - r.LuceSbalzoSin - r.LuceSbalzoDes;
    r.MaxFerri = 30 * n;
    r.MaxStaffe = 10 * n;
    return r;
}

void RisolviTraveRov(RisultatiTraveRov& r) {
    const int n = r.n;
    TraveRovCalcolo& t = r.Trave;
    TrasformaInMetri(t);
    r.LarghezzaFondazione =
        *std::max_element(t.BaseMaggiore.begin(), t.BaseMaggiore.end()) + 2 * t.SporgenzaSottofond;
    r.AreaSezione.assign(u(n + 2), 0.0);
    r.InerziaSezione.assign(u(n + 2), 0.0);
    CaratteristicheSezioni(r);

    r.ModuloElastico = r.Ecm * 10;
    r.CostanteSuolo = r.Parametri.CostanteElastica * 1000;
    r.AscissaAppoggio.assign(u(n + 3), 0.0);
    for (int j = 1; j <= n + 2; ++j)
        r.AscissaAppoggio[u(j)] = r.AscissaAppoggio[u(j - 1)] + t.LuceCampata[u(j - 1)];
    r.LunghezzaTrave = r.AscissaAppoggio[u(n + 2)];

    // Spans of different inertia: the stiffest one gives the beam its λ.
    const double Imax = *std::max_element(r.InerziaSezione.begin(), r.InerziaSezione.end());
    r.Lambda = std::pow(r.CostanteSuolo * r.LarghezzaFondazione / (4 * r.ModuloElastico * Imax), 0.25);
    r.LunghezzaCaratteristica = rt::kPi / r.Lambda;

    TraveWinkler& w = r.Winkler;
    w.Suolo = {r.Lambda, r.CostanteSuolo, r.LarghezzaFondazione};
    w.NumAppoggi = r.NumAppoggi;
    w.AscissaAppoggio = r.AscissaAppoggio;
    w.LunghezzaTrave = r.LunghezzaTrave;
    w.ForzaAppoggio.assign(u(n + 2), 0.0);
    w.CoppiaAppoggio.assign(u(n + 2), 0.0);
    for (int j = 1; j <= n + 1; ++j) {
        w.ForzaAppoggio[u(j)] = t.CaricoPilastro[u(j)] / 1000;
        w.CoppiaAppoggio[u(j)] = t.MomentoPilastro[u(j)] / 1000;
    }
    w.CaricoUniforme = *std::max_element(t.PesoProprio.begin(), t.PesoProprio.end()) / 1000;
    ForzeEstremi(w);

    RiempiInsieme(r, r.Parametri.Opzioni.NumSezCampata, 2, true, r.CostanteSuolo, r.AscissaSezioni,
                  r.CedimentiSezioni, r.RotazioniSezioni, r.MomentiSezioni, r.TagliSezioni,
                  r.PressioniSezioni);
}

// The design set: 41 sections of every span and cantilever that exists.
void InsiemeProgetto(RisultatiTraveRov& r) {
    RiempiInsieme(r, 40, 40, false, r.Parametri.CostanteElastica * 100, r.Ascisse, r.Cedimenti,
                  r.Rotazioni, r.Momenti, r.Tagli, r.Pressioni);
}

RisultatiTraveRov AnalisiWinkler(const DatiTraveRov& d, const MaterialiCalcolo& m,
                                 const OpzioniTraveRov& o) {
    if (std::string e = ControllaDatiTraveRov(d, m, o); !e.empty()) return fallita(e);

    const std::string non_validi = "Risultati del calcolo non validi: controllare i dati della trave.";
    RisultatiTraveRov r = IniziaTraveRov(d, m, o);
    try {
        RisolviTraveRov(r);
        if (!ProgettoArmature(r)) return fallita(r.Messaggio);
        // The section checks of the design run here, on the bars just designed, before the
        // bars' extents are found.
        r.Verifiche = VerificheDaRisultati(r);
        EstensioniArmatureRov(r);
    } catch (const rt::Error& e) {
        // Loads no section can carry give bar counts and diameters past any whole number: the
        // run fails with its message instead of stopping the program.
        if (e.number() != rt::kOverflow && e.number() != rt::kDivisionByZero) throw;
        return fallita(non_validi);
    }
    TrasformaInCentimetri(r.Trave);
    AttivaValoriCaratteristici(r.Trave);

    // A number that is not finite is never shown as a result.
    bool ok = finito(r.Lambda) && finito(r.Winkler.ForzaEstremoSin) &&
              finito(r.Winkler.ForzaEstremoDes) && finito(r.Winkler.MomentoEstremoSin) &&
              finito(r.Winkler.MomentoEstremoDes) && finito(r.MomentoMax) && finito(r.TaglioMax) &&
              finito(r.CedimentoMax) && finito(r.PassoStaffe) && finito(r.MomentoAla);
    for (const auto* a : {&r.CedimentiSezioni, &r.RotazioniSezioni, &r.MomentiSezioni,
                          &r.TagliSezioni, &r.PressioniSezioni, &r.Cedimenti, &r.Rotazioni,
                          &r.Momenti, &r.Tagli, &r.Pressioni})
        ok = ok && tutti_finiti(*a);
    for (const auto* v : {&r.AreaRichSup, &r.AreaRichInf, &r.AreaRichAppoggio, &r.AreaStaffeSin,
                          &r.AreaStaffeDes, &r.PassoStaffeMax, &r.ProlCavallottiDes,
                          &r.ProlCavallottiSin, &r.ProlArmInfSin, &r.ProlArmInfDes})
        ok = ok && tutti_finiti(*v);
    if (!ok) return fallita(non_validi);
    r.Riuscito = true;
    return r;
}

}  // namespace dunor
