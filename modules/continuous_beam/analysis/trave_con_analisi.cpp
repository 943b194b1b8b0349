// The analysis driver: validation of what the run needs, the stages in their order, and a
// failed run that keeps nothing.
#include "modules/continuous_beam/analysis/trave_con_analisi.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "common/util/valore_massimo.h"
#include "modules/continuous_beam/analysis/trave_con_fasi.h"
#include "modules/continuous_beam/analysis/trave_con_input.h"
#include "modules/continuous_beam/analysis/trave_con_validazione.h"
#include "runtime/errors.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

template <class T>
T riga(const std::vector<std::vector<T>>& a, int i, int j) {
    if (i < 0 || u(i) >= a.size() || j < 0 || u(j) >= a[u(i)].size()) return T{};
    return a[u(i)][u(j)];
}

double elemento(const std::vector<double>& v, int i) {
    return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0;
}

RisultatiTrave fallita(std::string messaggio) {
    RisultatiTrave r;
    r.Riuscito = false;
    r.Messaggio = std::move(messaggio);
    return r;
}

}  // namespace

OpzioniTrave OpzioniTraveDa(const StatoOpzioniModulo& m, const std::string& tipo_acciaio,
                            const std::array<double, 14>& psi0, const std::array<double, 14>& psi1,
                            const std::array<double, 14>& psi2) {
    OpzioniTrave o;
    o.FiMinPrinc = DiametroMinimoDelProgramma(m.FiMinPrinc);
    o.FiMinPar = DiametroMinimoDelProgramma(m.FiMinPar);
    o.FiMinStaf = DiametroMinimoDelProgramma(m.FiMinStaf);
    o.PassoMinStaf = m.PassoMinStaf;
    o.TaglioParete = m.TaglioParete;
    // The smooth and the lower grades stop at 26 mm.
    o.NumDiametri = (tipo_acciaio == "FeB22k" || tipo_acciaio == "FeB32k") ? 11 : 13;
    o.Psi0 = psi0;
    o.Psi1 = psi1;
    o.Psi2 = psi2;
    return o;
}

DatiMateriali ValoriMaterialiTrave(const DatiTrave& d, DatiMateriali base) {
    return ValoriMaterialiModulo(d, std::move(base));
}

MaterialiCalcolo MaterialiTrave(const DatiTrave& d, const DatiMateriali& base) {
    return CalcolaMateriali(ValoriMaterialiTrave(d, base));
}

// Every span, and every cantilever that exists, with a length, a width and a depth above the
// cover.
std::string ControllaGeometria(const DatiTrave& d) {
    const int n = d.NumCampate;
    if (n < 1 || u(n + 2) > d.LuceCampata.size())
        return "Numero di campate non valido.";
    for (int i = 0; i <= n + 1; ++i) {
        const bool sbalzo = i == 0 || i == n + 1;
        const double L = elemento(d.LuceCampata, i);
        if (sbalzo && L == 0) continue;
        const std::string nome = i == 0 ? "dello sbalzo sinistro"
                                 : i == n + 1 ? "dello sbalzo destro"
                                              : "della campata " + std::to_string(i);
        const double bw = elemento(d.BaseAnima, i), B = elemento(d.BaseMaggiore, i);
        const double H = elemento(d.AltezzaTotale, i), hf = elemento(d.AltezzaAla, i);
        if (!(L > 0) || !std::isfinite(L)) return "Luce " + nome + " non valida.";
        // The drawing's abscissae hold one value per centimetre of the beam.
        if (L > kMaxLunghezzaCella) return MessaggioValoreMassimo(NomeLuceCampata(d, i), L, kMaxLunghezzaCella);
        if (!(bw > 0 || B > 0) || !(H > 0) || !(hf >= 0) || hf > H || !std::isfinite(bw + B + H + hf))
            return "Sezione " + nome + " non valida.";
        if (!(H > 2 * d.Copriferro)) return "Altezza " + nome + " insufficiente per il copriferro.";
    }
    if (!(d.Copriferro >= 0)) return "Copriferro non valido.";
    return "";
}

std::string ControllaValoriMateriali(const DatiTrave& d) {
    return ControllaValoriMateriali(ValoriMaterialiTrave(d, {}), d.MetodoCalcolo);
}

std::string ControllaMateriali(const DatiTrave& d, const MaterialiCalcolo& m) {
    if (std::string e = ControllaMaterialiCalcolo(ValoriMaterialiTrave(d, {}), m, d.MetodoCalcolo); !e.empty()) return e;
    return ControllaAcciaioSLU(m, d.MetodoCalcolo);
}

TraveCalcolo CopiaTrave(const DatiTrave& d) {
    TraveCalcolo t;
    const int n = d.NumCampate;
    t.NumCampate = n;
    t.Campate.resize(u(n + 2));
    for (int i = 0; i <= n + 1; ++i) {
        auto& c = t.Campate[u(i)];
        c.LuceCampata = elemento(d.LuceCampata, i);
        c.CaricoG1 = elemento(d.CaricoG1, i);
        c.CaricoG2 = elemento(d.CaricoG2, i);
        c.BaseAnima = elemento(d.BaseAnima, i);
        c.BaseMaggiore = elemento(d.BaseMaggiore, i);
        c.AltezzaAla = elemento(d.AltezzaAla, i);
        c.AltezzaTotale = elemento(d.AltezzaTotale, i);
        if (c.BaseMaggiore == 0) c.BaseMaggiore = c.BaseAnima;
        if (c.BaseAnima == 0) c.BaseAnima = c.BaseMaggiore;
        if (!c.Esiste()) continue;
        const auto conta = [&](const std::vector<int>& v) { return i < static_cast<int>(v.size()) ? v[u(i)] : 0; };
        for (int j = 1; j <= conta(d.NumCarDistr); ++j)
            c.CarDistr.push_back({riga(d.CarDistrIniziale, i, j), riga(d.CarDistrFinale, i, j),
                                  riga(d.CarDistrDistanza, i, j), riga(d.CarDistrAmpiezza, i, j),
                                  riga(d.CarDistrCodice, i, j), !riga(d.CarDistrFavorevole, i, j).empty()});
        for (int j = 1; j <= conta(d.NumForzeConc); ++j)
            c.Forze.push_back({riga(d.ForzaConc, i, j), riga(d.ForzaDistanza, i, j), riga(d.ForzaCodice, i, j),
                               !riga(d.ForzaFavorevole, i, j).empty()});
        for (int j = 1; j <= conta(d.NumCoppie); ++j)
            c.Coppie.push_back({riga(d.CoppiaConc, i, j), riga(d.CoppiaDistanza, i, j), riga(d.CoppiaCodice, i, j),
                                !riga(d.CoppiaFavorevole, i, j).empty()});
    }
    t.NomeAppoggio.assign(u(n + 2), "");
    t.LarghezzaAppoggio.assign(u(n + 2), 0.0);
    for (int i = 1; i <= n + 1; ++i) {
        if (u(i) < d.NomeAppoggio.size()) t.NomeAppoggio[u(i)] = d.NomeAppoggio[u(i)];
        t.LarghezzaAppoggio[u(i)] = elemento(d.LarghezzaAppoggio, i);
    }
    return t;
}

RisultatiTrave IniziaTrave(const DatiTrave& d, const MaterialiCalcolo& m, const OpzioniTrave& o) {
    RisultatiTrave r;
    r.n = d.NumCampate;
    auto& p = r.Parametri;
    p.MetodoCalcolo = d.MetodoCalcolo;
    p.AnalisiTutteCdC = d.AnalisiTutteCdC == 1;
    p.Copriferro = d.Copriferro;
    p.SigmaCAmm = d.SigmaCAmm;
    p.SigmaFeAmm = d.SigmaFeAmm;
    p.TauC0 = d.TauC0;
    p.FiMinPrinc = o.FiMinPrinc;
    p.FiMinPar = o.FiMinPar;
    p.FiMinStaf = o.FiMinStaf;
    p.PassoMinStaf = o.PassoMinStaf;
    p.TaglioParete = o.TaglioParete;
    p.NumDiametri = o.NumDiametri;
    p.Psi0 = o.Psi0;
    p.Psi1 = o.Psi1;
    p.Psi2 = o.Psi2;
    r.MaterialiProgetto = m;
    r.Ecm = m.Ecm;
    r.Fcd = m.Fcd;
    r.Fyd = m.Fyd;
    r.Fyk = m.Fyk;
    r.Fctm = m.Fctm;
    r.TipoAcciaio = m.TipoAcciaio;
    // One steel stress for both methods: the design strength in limit states.
    r.SigmaAcciaio = p.MetodoCalcolo == 1 ? r.Fyd : p.SigmaFeAmm;
    return r;
}

void GeometriaTrave(RisultatiTrave& r, const DatiTrave& d, int& cl) {
    const int n = r.n;
    const ParametriTrave& p = r.Parametri;
    cl = 3;
    r.Trave = CopiaTrave(d);
    r.Trave.Psi0 = p.Psi0;
    r.Trave.Psi1 = p.Psi1;
    r.Trave.Psi2 = p.Psi2;
    r.TipoSezione.assign(u(n + 2), 1);
    r.AreaSezione.assign(u(n + 2), 0.0);
    r.InerziaSezione.assign(u(n + 2), 0.0);
    r.RigidezzaFlessionale.assign(u(n + 2), 0.0);
    r.AltezzaStaffa.assign(u(n + 2), 0.0);
    r.MaxFerri = 30 * n;
    r.MaxStaffe = 10 * n;
    cl = 5;
    AscisseDisegno(r);
    for (int i = 0; i <= n + 1; ++i)
        r.AltezzaStaffa[u(i)] = r.Trave.campata(i).AltezzaTotale - 2 * p.Copriferro;
    cl = 7;
    r.Trave.Coefficienti = CoefficientiMetodo(p.MetodoCalcolo);
    cl = 8;
    CaricoPrincipale(r.Trave);
    cl = 9;
    AttivaValoriDiCalcolo(r.Trave);
    cl = 12;
    TrasformaInMetri(r.Trave);
    cl = 13;
    for (int i = 0; i <= n + 1; ++i) {
        auto& c = r.Trave.campata(i);
        if (c.AltezzaAla == 0 || c.AltezzaAla == c.AltezzaTotale) {
            r.TipoSezione[u(i)] = 1;
            c.BaseAnima = c.BaseMaggiore;
        } else {
            r.TipoSezione[u(i)] = 2;
        }
    }
    cl = 14;
    Inerzie(r);
    cl = 16;
    RigidezzeFlessionali(r);
}

RisultatiTrave AnalizzaTrave(const DatiTrave& d, const MaterialiCalcolo& m, const OpzioniTrave& o) {
    if (std::string e = ControllaGeometria(d); !e.empty()) return fallita(e);
    if (std::string e = ControllaMateriali(d, m); !e.empty()) return fallita(e);

    RisultatiTrave r = IniziaTrave(d, m, o);
    const int n = r.n;

    const auto passo = [&](const char* tag, auto&& corpo) {
        return rt::run_trapped(tag, [&](int& cl) { corpo(cl); });
    };
    const std::string kErrore = "Calcolo della trave interrotto da un errore (dettagli in Dunor.log).";
    bool ok = passo("02-EM ", [&](int& cl) { GeometriaTrave(r, d, cl); });
    if (!ok) return fallita(kErrore);
    if (!passo("02-QSE ", [&](int&) { QSbalziEquivalente(r); })) return fallita(kErrore);
    if (!passo("02-CDC ", [&](int&) { CondizioniDiCarico(r); })) return fallita(kErrore);
    bool distribuita = false;
    if (!passo("02-Cr ", [&](int&) { distribuita = Cross(r); })) return fallita(kErrore);
    if (!distribuita) return fallita(r.Messaggio);

    bool taglio = false, troppi_ferri = false;
    ok = passo("02-Ar ", [&](int& cl) {
        cl = 2;
        Inviluppi(r);
        cl = 3;
        try {
            ArmatureLongitudinali(r);
        } catch (const rt::Error& e) {
            // A steel area no section holds gives a bar count past any element's.
            if (e.number() != rt::kOverflow) throw;
            troppi_ferri = true;
            return;
        }
        cl = 9;
        taglio = ArmatureTaglio(r);
        if (!taglio) return;
        cl = 10;
        CalcoloFreccia(r);
        cl = 11;
        RiepilogoArmature(r);
        cl = 12;
        VerificheSezioni(r);
        cl = 13;
        EstensioniArmature(r);
    });
    if (!ok) return fallita(kErrore);
    if (troppi_ferri) return fallita(kSezioneInsufficienteFlessione);
    if (!taglio) return fallita(r.Messaggio);

    // A number that is not finite is never shown as a result.
    bool finito = std::isfinite(r.MomentoMaxAppoggi) && std::isfinite(r.MomentoMaxCampate) &&
                  std::isfinite(r.TaglioMax) && std::isfinite(r.FrecciaMax);
    for (int s = 1; s <= n; ++s)
        finito = finito && std::isfinite(r.ArmNecInferiore[u(s)]) && std::isfinite(r.ArmNecSuperiore[u(s)]);
    for (int i = 1; i <= n + 1; ++i) finito = finito && std::isfinite(r.ArmNecAppoggio[u(i)]);
    if (!finito) return fallita("Risultati del calcolo non validi: controllare i dati della trave.");

    r.Riuscito = true;
    return r;
}

}  // namespace dunor
