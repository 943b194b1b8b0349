#include "common/cantilevers/verifiche_contrappeso.h"

#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"

namespace dunor {

double AreaStaffaBracci(int bracci, int diametro) { return bracci * static_cast<double>(AreaFerro(diametro)); }

VerificheContrappeso VerificaContrappesoTA(const MaterialiCalcolo& m, const MembroContrappeso& s, double M, double V) {
    VerificheContrappeso r;
    // A negative moment stretches the second layer: the top bars.
    const EsitoTensioni t = CalcolaTensioni(m, -std::fabs(M), V, s.Base, s.Base, s.Altezza - s.Copriferro, 0,
                                            s.AreaInf, s.AreaSup, "R");
    if (!t.Valido()) {
        r.Valido = false;
        r.Errore = "stresses: " + t.Errore;
        return r;
    }
    r.SigmaC = t.SigmaC;
    r.SigmaFe = t.SigmaS;
    r.Tau = t.Tau;
    return r;
}

VerificheContrappeso VerificaContrappesoSL(const MaterialiCalcolo& m, const MembroContrappeso& s, double M, double V,
                                           const RapportiCombinazioneSbalzo& k) {
    VerificheContrappeso r;
    const double Mc = std::fabs(M);
    // The top bars as the layer a positive moment stretches.
    SezioneRettT sez;
    sez.B = sez.Bw = s.Base;
    sez.H = s.Altezza;
    sez.A1 = s.AreaSup;
    sez.A2 = s.AreaInf;
    sez.c = s.Copriferro;
    const EsitoSLU u = CalcolaSLU_Sezione(sez, m, 0, Mc);
    if (!u.Valido) {
        r.Valido = false;
        r.Errore = "bending: " + u.Errore;
        return r;
    }
    r.AsseNeutro = u.RapportoAsseNeutro * (s.Altezza - s.Copriferro);
    r.MomentoUltimo = u.MomentoUltimo;
    const double Asw = s.PassoStaffe > 0 ? AreaStaffaBracci(s.Bracci, s.FiStaffe) : 0;
    const EsitoTaglio t = VerificaTaglioSLU(m, 0, Mc, V, 0, Asw, s.PassoStaffe, s.Base, s.Base, 0, s.Altezza,
                                            s.AreaSup, s.FiPrincipale, s.AreaInf, s.FiPrincipale, s.Copriferro);
    if (!t.Valido) {
        r.Valido = false;
        r.Errore = "shear: " + t.Errore;
        return r;
    }
    r.VRd = t.VRd;
    r.VRsd = t.VRsd;
    r.VRcd = t.VRcd;
    const EsitoFessurazione f = VerificaFessurazione(m, -Mc, s.Base, s.Base, 0, s.Altezza, s.FiPrincipale, s.AreaInf,
                                                     s.AreaSup, s.Copriferro, k.Rara, k.Frequente, k.QuasiPermanente);
    if (!f.Valido) {
        r.Valido = false;
        r.Errore = "cracking: " + f.Errore;
        return r;
    }
    r.MomFessQP = f.McrQP;
    r.AmpFessQP = f.WkQP;
    r.MomFessFreq = f.McrFr;
    r.AmpFessFreq = f.WkFr;
    r.SigCRara = f.SigCRara;
    r.SigSRara = f.SigSRara;
    r.SigCQP = f.SigCQP;
    r.SigSQP = f.SigSQP;
    return r;
}

}  // namespace dunor
