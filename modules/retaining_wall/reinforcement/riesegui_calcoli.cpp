#include "modules/retaining_wall/reinforcement/riesegui_calcoli.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <tuple>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/retaining_wall/analysis/verifiche_sezioni.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A whole number filling s (blanks round it allowed).
std::optional<int> Intero(std::string_view s) {
    s = Trim(s);
    int v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// The leading digits of s as a number (0 when none).
int Cifre(std::string_view s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

}  // namespace

std::optional<FerriFessure> FerriSezioneFessure(std::string_view testo) {
    const int n = NumeroFerri(testo);
    if (n <= 0) return std::nullopt;
    int dmax = 0;
    std::string_view s = testo;
    while (!s.empty()) {
        const auto piu = s.find('+');
        const std::string_view g = s.substr(0, piu);
        const auto seg = g.find(rt::kDiameterSign);
        if (seg != std::string_view::npos) dmax = std::max(dmax, Cifre(g.substr(seg + rt::kDiameterSign.size())));
        if (piu == std::string_view::npos) break;
        s.remove_prefix(piu + 1);
    }
    return FerriFessure{dmax, 100.0 / n};
}

std::optional<std::string> LeggiRipartitori(std::string_view testo, std::string_view zona, Ripartitori& out) {
    const std::string_view t = Trim(testo);
    if (t.empty()) {
        out = {};
        return std::nullopt;
    }
    const std::string errore = "Ripartitori " + std::string(zona) + ": testo non valido";
    const auto piu = t.find('+');
    const auto seg = t.find(rt::kDiameterSign);
    const auto barra = t.find('/');
    if (piu == std::string_view::npos || seg == std::string_view::npos || barra == std::string_view::npos ||
        !(piu < seg && seg < barra))
        return errore;
    const auto n = Intero(t.substr(0, piu));
    const auto d = Intero(t.substr(seg + rt::kDiameterSign.size(), barra - seg - rt::kDiameterSign.size()));
    std::string_view passo = Trim(t.substr(barra + 1));
    if (passo.size() >= 2 && passo.substr(passo.size() - 2) == "cm") passo = passo.substr(0, passo.size() - 2);
    const auto p = Intero(passo);
    if (!n || !d || !p || *n <= 0 || *d <= 0 || *p <= 0) return errore;
    out.Numero = 2 * *n;
    out.Diametro = std::to_string(*d);
    out.Area = out.Numero * AreaFerro(*d);
    out.Passo = *p;
    return std::nullopt;
}

void FerriDaTabella(const StatoArmature& a, bool speroneAlBordo, RisultatiMuro& r) {
    r.TestoFerriFondInf.clear(); r.TestoFerriFondSup.clear(); r.TestoFerriDente.clear();
    r.TestoFerriDes.clear(); r.TestoFerriPiedeDes.clear(); r.TestoFerriSin.clear();
    r.TestoFerriMensolaAerea.clear(); r.TestoFerriMensolaEs.clear();
    r.AreaFerriFondInf = r.AreaFerriFondSup = r.AreaFerriDente = r.AreaFerriDes = r.AreaFerriPiedeDes = 0;
    r.AreaFerriSin = r.AreaFerriMensolaAerea = r.AreaFerriMensolaEs = 0;
    r.NumFerriDente = r.NumFerriMensolaAerea = r.NumFerriMensolaEs = 0;
    for (int i = 1; i <= a.NumFerri; ++i) {
        const std::string tipo(Trim(a.Ferri.TipoFerro(i).str()));
        const int n = a.Ferri.NumFerriGruppo(i), d = a.Ferri.Diametro(i);
        const double area = n * AreaFerro(d);
        const std::string gruppo = std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d) + "/m";
        auto aggiungi = [&](std::string& testo, double& A, int* num) {
            A += area;
            testo = SommaFerri(testo, gruppo);
            if (num) *num += n;
        };
        if (tipo == "dir_inf") aggiungi(r.TestoFerriFondInf, r.AreaFerriFondInf, nullptr);
        else if (tipo == "dir_sup") {
            aggiungi(r.TestoFerriFondSup, r.AreaFerriFondSup, nullptr);
            if (speroneAlBordo) aggiungi(r.TestoFerriDente, r.AreaFerriDente, &r.NumFerriDente);
        } else if (tipo == "fer_den") aggiungi(r.TestoFerriDente, r.AreaFerriDente, &r.NumFerriDente);
        else if (tipo == "dir_des") aggiungi(r.TestoFerriDes, r.AreaFerriDes, nullptr);
        else if (tipo == "pie_des") aggiungi(r.TestoFerriPiedeDes, r.AreaFerriPiedeDes, nullptr);
        else if (tipo == "dir_sin") aggiungi(r.TestoFerriSin, r.AreaFerriSin, nullptr);
        else if (tipo == "fer_aeI") aggiungi(r.TestoFerriMensolaAerea, r.AreaFerriMensolaAerea, &r.NumFerriMensolaAerea);
        else if (tipo == "fer_aeE") aggiungi(r.TestoFerriMensolaEs, r.AreaFerriMensolaEs, &r.NumFerriMensolaEs);
        else continue;
        if (d < r.DiametroParamento) r.DiametroParamento = d;
    }
}

FessureMuro FessureSezioniMuro(const RisultatiMuro& n, std::string_view condizioni, const FessureMuro& precedenti) {
    FessureMuro f = precedenti;
    f.Limite = LimiteAperturaFessure(condizioni, precedenti.Limite);
    f.TensioneFerro = {0, n.TensioneFerro13HSLE, n.TensioneFerro23HSLE, n.TensioneFerroPiedeSLE,
                       n.TensioneFerroMonteSLE, n.TensioneFerroValleSLE, n.TensioneFerroDenteSLE,
                       n.TensioneFerroMensolaSLE};
    for (std::size_t i = 1; i <= 7; ++i) {
        f.DiametroMax[i] = DiametroMaxFessure(f.TensioneFerro[i] / 10, f.Limite);
        f.PassoMax[i] = PassoMaxFessure(f.TensioneFerro[i] / 10, f.Limite);
    }
    auto ferri = [&](std::size_t i, const std::string& testo) {
        if (const auto x = FerriSezioneFessure(testo)) {
            f.Diametro[i] = x->Diametro;
            f.Passo[i] = x->Passo;
        }
    };
    ferri(1, n.TestoFerriDes);
    // The foot's tension bars are the back-face bars and the starter bars together.
    if (FerriSezioneFessure(n.TestoFerriDes)) ferri(2, SommaFerri(n.TestoFerriDes, n.TestoFerriPiedeDes));
    if (FerriSezioneFessure(n.TestoFerriDes)) ferri(3, SommaFerri(n.TestoFerriDes, n.TestoFerriPiedeDes));
    ferri(4, n.TestoFerriFondSup);
    ferri(5, n.TestoFerriFondInf);
    ferri(6, n.TestoFerriDente);
    ferri(7, n.TestoFerriMensolaAerea);
    return f;
}

EsitoRiverificaMuro RiEseguiCalcoliMuro(RisultatiMuro& r, const StatoArmature& a, const MaterialiCalcolo& m,
                                        const FessureMuro& precedenti) {
    EsitoRiverificaMuro e;
    const DatiMuro& d = r.Calcolo.Muro;
    const bool sperone = d.Sperone == 1 && d.LunghezzaSperone > 0 && d.SpessoreSperoneIncastro > 0;
    const bool aerea = d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0;

    // Every distribution text read before anything changes, so a bad one leaves the record whole.
    Ripartitori rip1, rip2, ripF, ripD, ripM;
    for (auto [testo, zona, out] : {std::tuple{&r.TestoRipartitori1, "piede paramento", &rip1},
                                    std::tuple{&r.TestoRipartitori2, "paramento", &rip2},
                                    std::tuple{&r.TestoRipartitoriFond, "fondazione", &ripF},
                                    std::tuple{&r.TestoRipartitoriDente, "dente", &ripD},
                                    std::tuple{&r.ArmaturaRipartizione, "mensola", &ripM}}) {
        if (out == &ripM && !aerea) continue;
        if (auto msg = LeggiRipartitori(*testo, zona, *out)) {
            e.Messaggio = *msg;
            return e;
        }
    }

    RisultatiMuro n = r;
    const double B = d.LarghezzaFondazione, ssi = d.SpessoreSperoneIncastro;
    const bool alBordo = sperone && (d.PosizioneSperone == 0 || d.PosizioneSperone == B - ssi);
    FerriDaTabella(a, alBordo, n);
    auto metti = [](const Ripartitori& x, int& num, double& area, double& passo) {
        num = x.Numero;
        area = x.Area;
        if (x.Passo > 0) passo = x.Passo;
    };
    metti(rip1, n.NumRipartitori1Metro, n.AreaRipartitori1, n.PassoRipartitori1);
    metti(rip2, n.NumRipartitori2Metro, n.AreaRipartitori2, n.PassoRipartitori2);
    metti(ripF, n.NumRipartitoriFondMetro, n.AreaRipartitoriFond, n.PassoRipartitoriFond);
    int numDente = 0;
    metti(ripD, numDente, n.AreaRipartitoriDente, n.PassoRipartitoriDente);
    if (aerea) {
        int numMensola = 0;
        metti(ripM, numMensola, n.AreaRipartizione, n.PassoRipartitoriMensolaAerea);
    }

    VerificheSezioniMuro(n, m);

    const double c = m.Copriferro;
    if (d.MetodoCalcolo == 1) {
        // The steel's design strength, as the design laid the distribution bars out with it (the
        // allowable stress of the other method failed bars the design had sized to carry V).
        const double fs = m.Fyd;
        // Each zone's needed area kept with the shear and the depth it comes from.
        auto verifica = [&](double V, double h, double A, double s, double& necessaria, double& taglio, double& spessore) {
            necessaria = AreaRipartitoriNecessaria(h, c, fs, V);
            taglio = V;
            spessore = h;
            return ResistenzaRipartitori(h, c, fs, A, s) >= std::abs(V);
        };
        AreeRipartitori& nec = e.AreeRipartitoriNecessarie;
        e.VerificaRipartitoriPiede = verifica(n.TaglioPiede, d.SpessorePiede, n.AreaRipartitori1, n.PassoRipartitori1,
                                              nec.Piede, nec.TaglioPiede, nec.SpessorePiede);
        const SezioneRipartitoriParamento su = SezioneRipartitoriSuperiori(n);
        e.VerificaRipartitoriParamento = verifica(su.Taglio, su.Spessore, n.AreaRipartitori2, n.PassoRipartitori2,
                                                  nec.Paramento, nec.TaglioParamento, nec.SpessoreParamento);
        const double Vv = n.TagliValle.empty() ? 0.0 : std::abs(n.TagliValle.back());
        const double Vm = n.TagliMonte.empty() ? 0.0 : std::abs(n.TagliMonte.back());
        e.VerificaRipartitoriFond = verifica(Vv > Vm ? Vv : Vm, d.AltezzaFondCentro, n.AreaRipartitoriFond,
                                             n.PassoRipartitoriFond, nec.Fondazione, nec.TaglioFondazione,
                                             nec.SpessoreFondazione);
        // The spur's governing force, which its design and its section check take; no spur, no check.
        e.VerificaRipartitoriDente =
            !sperone || verifica(n.TaglioBaseProgetto, ssi, n.AreaRipartitoriDente, n.PassoRipartitoriDente, nec.Dente,
                                 nec.TaglioDente, nec.SpessoreDente);
        e.VerificaRipartitoriMensola = e.VerificaRipartitoriParamento;

        e.Fessure = FessureSezioniMuro(n, d.CondizioniAmbientali, precedenti);
    } else {
        e.Fessure = precedenti;
    }
    r = std::move(n);
    return e;
}

}  // namespace dunor
