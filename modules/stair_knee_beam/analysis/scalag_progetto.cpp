// The design that closes a run of the knee-beam stair, in its order: the main diameters, the
// distribution bars, the knee beam's bars and deflection, the step, the knee beam's twisting
// moments, stirrups, side bars and sections, the head beams, the landing. Each later step reads
// the bars as the earlier ones left them.
#include "modules/stair_knee_beam/analysis/scalag_progetto.h"

#include <cmath>

#include "modules/stair_knee_beam/analysis/scalag_contesto_progetto.h"
#include "runtime/errors.h"

namespace dunor {

bool ProgettoArmatureScalaG(RisultatiScalaG& r, const DatiScalaG& d, const OpzioniProgettoScalaG& o,
                            const MaterialiCalcolo& m) {
    r.Progetto = {};
    r.Progetto.Opzioni = o;
    ContestoProgettoScalaG x{r, d, o, m, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, {}};
    x.t.NumDiametri = o.NumDiametri;
    x.c = o.Copriferro;
    x.B = d.BaseTraveGinocchio;
    x.H = d.AltezzaTraveGinocchio;
    x.du = x.H - x.c;
    x.sigma = r.Calcolo.SigmaFeAmm;
    x.L = r.Calcolo.LuceComplessiva;
    x.Disl = d.DislivelloPianerottoli;
    const auto fallisce = [&r](const std::string& messaggio) {
        r = {};
        r.messaggio = messaggio;
        return false;
    };
    if (!(x.sigma > 0) || !std::isfinite(x.sigma)) {
        return fallisce("Tensione dell'acciaio nulla: progetto delle armature non eseguibile.");
    }
    if (!(x.du > 0) || !(x.B > 2 * x.c) || x.t.NumDiametri < 1) {
        return fallisce(kMessaggioDiametriScalaG);
    }

    try {
        GeometriaFlessioneScalaG(x);
        if (!DiametriPrincipaliScalaG(x)) return fallisce(x.errore);
        if (!RipartizioneScalaG_(x)) return fallisce(x.errore);
        FerriCampataScalaG(x);
        AbbassamentoScalaG(x);
        FerriAppoggiScalaG(x);
        if (!GradinoScalaG_(x)) return fallisce(x.errore);
        TorsioneScalaG(x);
        if (!SezioniGinocchioScalaG_(x)) return fallisce(x.errore);
        TorsioneTrasmessaScalaG(x);
        if (!TestataScalaG_(x, true) || !TestataScalaG_(x, false)) return fallisce(x.errore);
        PianerottoloScalaG_(x);
    } catch (const rt::Error& e) {
        // A bar count or spacing beyond any beam (NumeroFerriScalaG): the loads are out of every
        // real measure.
        if (e.number() != rt::kOverflow) throw;
        return fallisce(kMessaggioNumeroFerriScalaG);
    }
    return true;
}

}  // namespace dunor
