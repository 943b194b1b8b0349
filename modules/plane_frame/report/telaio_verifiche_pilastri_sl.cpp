// The column chapter of the frame's limit-state report.
#include "modules/plane_frame/report/telaio_verifiche_pilastri_sl.h"

#include <cmath>
#include <limits>

#include "runtime/numbers.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

const RisultatoRitto* ritto(const RisultatiTelaio& r, int i, int p) {
    if (i < 1 || p < 1 || u(i) >= r.RisultatiRitto.size() || u(p) >= r.RisultatiRitto[u(i)].size()) return nullptr;
    return &r.RisultatiRitto[u(i)][u(p)];
}
double M(const RisultatoRitto& rr, int e) { return e == 1 ? rr.MomentoTesta : rr.MomentoPiede; }

// How near its resistance an end is: |M| / |MRd|, or N / NRd where M is 0.
double impegno(const RisultatoRitto& rr, int e) {
    const double m = std::abs(M(rr, e)), mu = std::abs(rr.MomentoUltimo[u(e)]);
    if (m > 0) return mu > 0 ? m / mu : std::numeric_limits<double>::infinity();
    const double nu = rr.SforzoNormaleUltimo[u(e)];
    return nu != 0 ? rr.SforzoNormale / nu : 0;
}

}  // namespace

SegmentoPilastroTelaio SegmentoSforzoMassimo(const RisultatiTelaio& r) {
    SegmentoPilastroTelaio s;
    const PosizioneTelaio p = LeggiPosizioneTelaio(r.Progetto.PosSforzoNormaleMax);
    const RisultatoRitto* rr = p.Valida ? ritto(r, p.Piano, p.Primo) : nullptr;
    if (!rr || !rr->Progettato) return s;
    s.Ritto = p.Primo;
    s.Piano = p.Piano;
    s.Estremo = std::abs(rr->MomentoPiede) > std::abs(rr->MomentoTesta) ? 2 : 1;
    s.Valido = true;
    return s;
}

SegmentoPilastroTelaio SegmentoPiuSollecitato(const RisultatiTelaio& r) {
    SegmentoPilastroTelaio s;
    double massimo = -1;
    for (int i = 1; i <= r.Telaio.NumImpalcati; ++i)
        for (int p = 1; p <= r.Telaio.NumPilastri; ++p) {
            const RisultatoRitto* rr = ritto(r, i, p);
            if (!rr || !rr->Progettato) continue;
            for (int e = 1; e <= 2; ++e) {
                const double x = impegno(*rr, e);
                if (x > massimo) massimo = x, s = {p, i, e, true};
            }
        }
    return s;
}

CapitoloPilastriSL CapitoloPilastriSLTelaio(ScrittoreTelaio& w) {
    CapitoloPilastriSL out;
    const RisultatiTelaio& r = w.r;
    const MaterialiCalcolo& m = w.c.MaterialiRun;
    const auto F = [](double v, const char* p) { return relazione::ScrittoreRelazione::F(v, p); };
    const auto W = [](double v) { return relazione::ScrittoreRelazione::W(v); };
    const auto verifica = [&](const std::string& et, double v, double lim, bool fallisce) {
        w.verifica(fallisce);
        out.Verifiche.push_back({et, v, lim, fallisce});
    };
    w.titolo("SEZIONI MAGGIORMENTE SOLLECITATE NEI PILASTRI", 3);
    const SegmentoPilastroTelaio a = SegmentoSforzoMassimo(r), b = SegmentoPiuSollecitato(r);
    if (a.Valido) out.Segmenti.push_back(a);
    if (b.Valido && (!a.Valido || b.Ritto != a.Ritto || b.Piano != a.Piano)) out.Segmenti.push_back(b);
    std::vector<bool> segnato;  // whether a printed segment showed a failed line
    for (const SegmentoPilastroTelaio& s : out.Segmenti) {
        const std::size_t prima = out.Verifiche.size();
        const RisultatoRitto& rr = *ritto(r, s.Piano, s.Ritto);
        const int e = s.Estremo;
        const std::string luogo = "(ritto " + std::to_string(s.Ritto) + ", piano " + std::to_string(s.Piano) + ")";
        w.titolo(" Verifica SLU " + luogo + (e == 1 ? " - testa" : " - piede"), 1);
        w.linea(w.TV(), "Sforzo normale", w.U(), F(rr.SforzoNormale, "0.0"));
        w.linea(w.TM(), "Momento flettente", w.Um(), F(M(rr, e), "0.0"));
        w.linea(-32, "Armatura necessaria", "[cm\xC2\xB2] ", F(rr.AreaMinima, "0.0") + " (" + rr.Ferri + ")");
        // A neutral axis at or below the far face leaves the whole section compressed, and a
        // nearly centred force puts it kilometres down: no depth a reader can use, so the row
        // says what it means.
        const double h = 100 * r.Telaio.AltezzaRitto[u(s.Piano)][u(s.Ritto)];
        if (rr.AsseNeutro[u(e)] >= h)
            w.linea(-25, "Asse neutro", "", "Sezione tutta compressa");
        else
            w.linea(-25, "Asse neutro", "[cm] ", F(rr.AsseNeutro[u(e)], "0.0"));
        // The resistance lies on the load's ray: the design's own tolerance on its components.
        constexpr double kTolleranza = 1e-9;
        const double NRd = rr.SforzoNormaleUltimo[u(e)], MRd = rr.MomentoUltimo[u(e)];
        verifica("NRd", NRd, rr.SforzoNormale, NRd < rr.SforzoNormale * (1 - kTolleranza));
        w.linea_pedice(w.TV(), "Sforzo normale resistente ultimo (N", "Rd", ")", w.U(), W(NRd));
        verifica("MRd", std::abs(MRd), std::abs(M(rr, e)), std::abs(M(rr, e)) * (1 - kTolleranza) > std::abs(MRd));
        w.linea_pedice(w.TM(), "Momento resistente ultimo (M", "Rd", ")", w.Um(), W(MRd), 2);

        w.titolo("  Verifica SLE " + luogo, 1);
        w.linea_simbolo(w.TS(), "Tensione limite per comb. di carico rara (", "s", "c lim", w.Ucm2(), F(m.SigCLimRara, "0.0"));
        w.linea_simbolo(w.TS(), "Tensione limite per comb. di carico quasi perman. (", "s", "c lim", w.Ucm2(),
                        F(m.SigCLimQP, "0.0"));
        w.linea_pedice(w.TV(), "Sforzo normale per comb. di carico rara (N", "d rara", ")", w.U(),
                       F(rr.SforzoNormale * r.CoeffRara, "0.0"));
        w.linea_pedice(w.TV(), "Sforzo normale per comb. di carico quasi perm. (N", "d q.perm.", ")", w.U(),
                       F(rr.SforzoNormale * r.CoeffQP, "0.0"));
        verifica("SigmaCRara", rr.SigmaCRara, m.SigCLimRara, rr.SigmaCRara > m.SigCLimRara);
        w.linea_simbolo(w.TS(), "Tensione nel cls per comb. rara (", "s", "c", w.Ucm2(),
                        F(rr.SigmaCRara, "0.0") + w.segno + rt::number_text(m.SigCLimRara));
        verifica("SigmaCQP", rr.SigmaCQP, m.SigCLimQP, rr.SigmaCQP > m.SigCLimQP);
        w.linea_simbolo(w.TS(), "Tensione nel cls per comb. quasi perm. (", "s", "c", w.Ucm2(),
                        F(rr.SigmaCQP, "0.0") + w.segno + rt::number_text(m.SigCLimQP), 4);
        bool f = false;
        for (std::size_t k = prima; k < out.Verifiche.size(); ++k) f = f || out.Verifiche[k].Fallita;
        segnato.push_back(f);
    }
    // A segment the design found failing counts even when it is not among those printed.
    for (int i = 1; i <= r.Telaio.NumImpalcati; ++i)
        for (int p = 1; p <= r.Telaio.NumPilastri; ++p) {
            const RisultatoRitto* rr = ritto(r, i, p);
            if (!rr || !rr->Progettato || rr->Verificato) continue;
            // Counted here unless a line of its own printed check already failed.
            bool contato = false;
            for (std::size_t k = 0; k < out.Segmenti.size(); ++k)
                contato = contato || (out.Segmenti[k].Ritto == p && out.Segmenti[k].Piano == i && segnato[k]);
            if (!contato) ++out.AltriFalliti;
        }
    w.fallimenti += out.AltriFalliti;
    w.titolo("   ARMATURA PILASTRI", 2);
    w.TabellaArmaturaPilastri();
    return out;
}

}  // namespace dunor
