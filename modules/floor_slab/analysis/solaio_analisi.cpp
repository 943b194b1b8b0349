// The slab's analysis driver: what the run needs checked first, the stages in their order, and
// a failed run that keeps nothing.
#include "modules/floor_slab/analysis/solaio_analisi.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "common/materials/materiali.h"
#include "common/util/valore_massimo.h"
#include "modules/floor_slab/analysis/solaio_fasi.h"
#include "modules/floor_slab/analysis/solaio_progetto_calcolo.h"
#include "modules/floor_slab/analysis/solaio_unita.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

template <class T>
T elemento(const std::vector<T>& v, int i) {
    return i >= 0 && u(i) < v.size() ? v[u(i)] : T{};
}

bool finito(double v) { return std::isfinite(v); }

RisultatiSolaio fallita(std::string messaggio) {
    RisultatiSolaio r;
    r.Riuscito = false;
    r.Messaggio = std::move(messaggio);
    return r;
}

std::string nome_campata(int i, int n) {
    return i == 0 ? "dello sbalzo sinistro"
           : i == n + 1 ? "dello sbalzo destro"
                        : "della campata " + std::to_string(i);
}

}  // namespace

OpzioniSolaio OpzioniSolaioDa(const StatoOpzioniModulo& o, int num_diametri,
                              const std::array<double, 14>& psi1,
                              const std::array<double, 14>& psi2, bool inserisci_armature) {
    OpzioniSolaio r;
    r.Psi1 = psi1[2];
    r.Psi2 = psi2[2];
    r.FiMinPrinc = o.FiMinPrinc;
    r.FiMinRipart = o.FiMinRipart;
    r.AncorDiritto = o.AncorDiritto;
    r.NumDiametri = num_diametri;
    r.InserisciArmature = inserisci_armature;
    return r;
}

DatiMateriali ValoriMaterialiSolaio(const DatiSolaio& d, DatiMateriali base) {
    return ValoriMaterialiModulo(d, std::move(base));
}

MaterialiCalcolo MaterialiSolaio(const DatiSolaio& d, const DatiMateriali& base) {
    return CalcolaMateriali(ValoriMaterialiSolaio(d, base));
}

std::string ControllaGeometriaSolaio(const DatiSolaio& d) {
    const int n = d.NumCampate;
    const std::size_t dim = u(n + 2);
    if (n < 1 || n > kMaxCampateSolaio || d.LuceCampata.size() < dim || d.CaricoG1.size() < dim ||
        d.CaricoG2.size() < dim || d.CaricoQ.size() < dim)
        return "Numero di campate non valido.";
    const double H = d.AltezzaSolaio, s = d.SpessoreSoletta, b = d.LarghezzaNervatura,
                 i = d.InterasseTravetti;
    if (!(H > 0) || !finito(H)) return "Altezza del solaio nulla o non valida: valore non ammesso.";
    if (!(i > 0) || !finito(i)) return "Interasse dei travetti nullo o non valido: valore non ammesso.";
    if (!(b > 0) || !finito(b)) return "Larghezza della nervatura nulla o non valida: valore non ammesso.";
    if (b > i) return "Larghezza della nervatura maggiore dell'interasse dei travetti: valore non ammesso.";
    if (!(s >= 0) || s > H) return "Spessore della soletta non valido: deve essere compreso tra 0 e l'altezza del solaio.";
    if (!(d.Copriferro >= 0) || !finito(d.Copriferro)) return "Copriferro non valido.";
    const double sbalzi[2][2] = {{d.LuceSbalzoSin, d.AltezzaSbalzoSin}, {d.LuceSbalzoDes, d.AltezzaSbalzoDes}};
    for (int lato = 0; lato < 2; ++lato) {
        const double L = sbalzi[lato][0], h = sbalzi[lato][1];
        const std::string nome = lato == 0 ? "dello sbalzo sinistro" : "dello sbalzo destro";
        if (!(L >= 0) || !finito(L)) return "Luce " + nome + " non valida.";
        // The drawing's abscissae hold one value per centimetre of the slab.
        if (L > kLuceMassimaSolaio)
            return MessaggioValoreMassimo(lato == 0 ? "Luce sbalzo sinistro" : "Luce sbalzo destro", L,
                                          kLuceMassimaSolaio);
        if (L > 0 && (!(h > 0) || !finito(h))) return "Altezza " + nome + " nulla o non valida: valore non ammesso.";
    }
    for (int c = 1; c <= n; ++c) {
        const double L = d.LuceCampata[u(c)];
        if (!(L > 0) || !finito(L))
            return "Luce campata " + std::to_string(c) + " non assegnata.\r\rValore non ammesso!";
        if (L > kLuceMassimaSolaio)
            return MessaggioValoreMassimo("Luce campata " + std::to_string(c), L, kLuceMassimaSolaio);
    }
    const double carichi_sbalzi[6] = {d.CaricoG1SbalzoSin, d.CaricoG2SbalzoSin, d.CaricoQSbalzoSin,
                                      d.CaricoG1SbalzoDes, d.CaricoG2SbalzoDes, d.CaricoQSbalzoDes};
    for (int j = 0; j < 6; ++j)
        if (!(carichi_sbalzi[j] >= 0) || !finito(carichi_sbalzi[j]))
            return "Carichi " + nome_campata(j < 3 ? 0 : n + 1, n) + " non validi.";
    for (int c = 1; c <= n; ++c) {
        const double g1 = d.CaricoG1[u(c)], g2 = d.CaricoG2[u(c)], q = d.CaricoQ[u(c)];
        if (!(g1 >= 0) || !(g2 >= 0) || !(q >= 0) || !finito(g1 + g2 + q))
            return "Carichi " + nome_campata(c, n) + " non validi.";
    }
    return "";
}

std::string ControllaMaterialiSolaio(const DatiSolaio& d, const MaterialiCalcolo& m) {
    if (std::string e = ControllaMaterialiCalcolo(ValoriMaterialiSolaio(d, {}), m, d.MetodoCalcolo); !e.empty()) return e;
    return ControllaAcciaioSLU(m, d.MetodoCalcolo);
}

SolaioCalcolo CopiaSolaio(const DatiSolaio& d) {
    SolaioCalcolo s;
    const int n = d.NumCampate;
    s.NumCampate = n;
    s.MetodoCalcolo = d.MetodoCalcolo;
    s.AnalisiTutteCdC = d.AnalisiTutteCdC == 1;
    s.AltezzaSolaio = d.AltezzaSolaio;
    s.SpessoreSoletta = d.SpessoreSoletta;
    s.LarghezzaNervatura = d.LarghezzaNervatura;
    s.InterasseTravetti = d.InterasseTravetti;
    s.AltezzaSbalzoSin = d.AltezzaSbalzoSin;
    s.AltezzaSbalzoDes = d.AltezzaSbalzoDes;
    s.LuceSbalzoSin = d.LuceSbalzoSin;
    s.LuceSbalzoDes = d.LuceSbalzoDes;
    s.Copriferro = d.Copriferro;
    s.FasciaPiena = d.FasciaPiena;
    const std::size_t dim = u(n + 2);
    s.LuceCampata.assign(dim, 0.0);
    s.CaricoG1.assign(dim, 0.0);
    s.CaricoG2.assign(dim, 0.0);
    s.CaricoQ.assign(dim, 0.0);
    s.NomeAppoggio.assign(dim, "");
    s.BaseAppoggio.assign(dim, 0.0);
    s.AltezzaAppoggio.assign(dim, 0.0);
    for (int i = 1; i <= n; ++i) {
        s.LuceCampata[u(i)] = elemento(d.LuceCampata, i);
        s.CaricoG1[u(i)] = elemento(d.CaricoG1, i);
        s.CaricoG2[u(i)] = elemento(d.CaricoG2, i);
        s.CaricoQ[u(i)] = elemento(d.CaricoQ, i);
    }
    s.LuceCampata[0] = d.LuceSbalzoSin;
    s.LuceCampata[u(n + 1)] = d.LuceSbalzoDes;
    s.CaricoG1[0] = d.CaricoG1SbalzoSin;
    s.CaricoG2[0] = d.CaricoG2SbalzoSin;
    s.CaricoQ[0] = d.CaricoQSbalzoSin;
    s.CaricoG1[u(n + 1)] = d.CaricoG1SbalzoDes;
    s.CaricoG2[u(n + 1)] = d.CaricoG2SbalzoDes;
    s.CaricoQ[u(n + 1)] = d.CaricoQSbalzoDes;
    for (int j = 1; j <= n + 1; ++j) {
        s.NomeAppoggio[u(j)] = elemento(d.NomeAppoggio, j);
        s.BaseAppoggio[u(j)] = elemento(d.BaseAppoggio, j);
        s.AltezzaAppoggio[u(j)] = elemento(d.AltezzaAppoggio, j);
    }
    s.CaricoG1Car = s.CaricoG1;
    s.CaricoG2Car = s.CaricoG2;
    s.CaricoQCar = s.CaricoQ;
    s.SigmaCAmm = d.SigmaCAmm;
    s.SigmaFeAmm = d.SigmaFeAmm;
    s.TauC0 = d.TauC0;
    s.TauC1 = d.TauC1;
    s.TauTorsione = d.TauTorsione;
    s.CoeffOmog = d.CoeffOmog;
    return s;
}

RisultatiSolaio AnalizzaSolaio(const DatiSolaio& d, const MaterialiCalcolo& m,
                               const OpzioniSolaio& o) {
    if (std::string e = ControllaGeometriaSolaio(d); !e.empty()) return fallita(e);
    if (std::string e = ControllaMaterialiSolaio(d, m); !e.empty()) return fallita(e);

    RisultatiSolaio r;
    r.Opzioni = o;
    r.n = d.NumCampate;
    r.Solaio = CopiaSolaio(d);
    r.MaterialiProgetto = m;
    r.Ecm = m.Ecm;
    r.Fcd = m.Fcd;
    r.Fyd = m.Fyd;
    r.Fck = m.Fck;
    r.EpsCu = m.EpsCu;
    r.TipoSezione = 2;
    r.YBaseDisegno = 700;
    r.NumMaxFerri = 30 * r.n;
    // In limit states the design's stress formulas take the design strengths; only the run's
    // copy holds them.
    if (d.MetodoCalcolo == 1) {
        r.Solaio.SigmaFeAmm = m.Fyd;
        r.Solaio.SigmaCAmm = m.Fcd;
    }
    r.SigmaFeAmm = r.Solaio.SigmaFeAmm;
    r.SigmaCAmm = r.Solaio.SigmaCAmm;

    const std::string kErrore = "Calcolo del solaio interrotto da un errore (dettagli in Dunor.log).";
    bool distribuita = false;
    const bool ok = rt::run_trapped("01-EM ", [&](int& cl) {
        cl = 1;
        AscisseDisegno(r);
        cl = 2;
        CarichiDiCalcolo(r);
        cl = 3;
        TrasformaInMetri(r.Solaio);
        CalcolaInerzia(r);
        cl = 4;
        CondizioniDiCarico(r);
        cl = 5;
        distribuita = MetodoCross(r);
        if (!distribuita) return;
        cl = 6;
        Inviluppi(r);
    });
    if (!ok) return fallita(kErrore);
    if (!distribuita) return fallita(r.Messaggio);

    // ── STEP: design of the joists ────────────────────────────────────────────────────────
    // ProgettaSolaio(...) is called here, in its own trapped step, with the working copy still
    // in metres and design values and the envelopes in place; it fills r.Progetto, and a design
    // that fails ends the run with its message. The bar layout follows it when
    // r.Opzioni.InserisciArmature is set.
    bool progettato = false;
    const bool ok_progetto = rt::run_trapped("01-Ar ", [&](int& cl) {
        cl = 1;
        progettato = ProgettaSolaio(r.Solaio, r, r.Opzioni);
    });
    if (!ok_progetto) return fallita(kErrore);
    if (!progettato) return fallita(r.Messaggio);

    // A number that is not finite is never shown as a result.
    bool valido = true;
    for (int i = 1; i <= r.n; ++i)
        valido = valido && finito(r.MomentoCampata[u(i)]) && finito(r.MomentoNegCampata[u(i)]) &&
                 finito(r.TaglioMaxCampata[u(i)]);
    for (int j = 1; j <= r.n + 1; ++j) valido = valido && finito(r.MomentoAppoggio[u(j)]);
    if (!valido) return fallita("Risultati del calcolo non validi: controllare i dati del solaio.");

    r.Riuscito = true;
    return r;
}

}  // namespace dunor
