#include "modules/slab_opening/analysis/foro_dimensionamento.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "modules/slab_opening/analysis/foro_armature.h"
#include "modules/slab_opening/analysis/foro_larghezze.h"
#include "modules/slab_opening/analysis/foro_sollecitazioni.h"

namespace dunor {

namespace {

RisultatiForo Fallito(std::string messaggio) {
    RisultatiForo r;
    r.Messaggio = std::move(messaggio);
    return r;
}

RisultatiForo NonAccettabile(int passate) {
    RisultatiForo r = Fallito(std::string(kMessaggioNonAccettabileForo));
    r.DimensionamentoNonAccettabile = true;
    r.PassateDimensionamento = passate;
    return r;
}

bool PassaSLU(const TraveForo& t) {
    const double T = std::abs(t.TMax), Mt = std::abs(t.Mt);
    return !(std::abs(t.MRd) < std::abs(t.MEd)) && !(t.VRsd < T) && !(t.VRcd < T) && !(t.TRsd < Mt) &&
           !(t.TRcd < Mt) && !(t.TRld < Mt) && !(t.InterazioneTV > 1);
}


}  // namespace

EsitoAllargamentoForo TraveLateraleForo(TraveForo& t, LarghezzaForo& l, TipoTraveForo tipo, double gap, double bb,
                                        const ContestoLateraleForo& k, std::vector<std::string>& avvisi,
                                        std::string& errore) {
    using E = EsitoAllargamentoForo;
    if (!(t.Base > 0) || !(t.Altezza - k.m.Copriferro > 0)) {
        errore = "Dimensioni della trave " + std::string(NomeTraveForo(tipo)) + " non valide.";
        return E::Prosegui;
    }
    RegoleTraveForo regole;
    regole.sup.ferma_sotto_diametro = l.base == gap;
    regole.inf.ferma_negativa = true;
    regole.inf.ferma_sotto_diametro = l.base == gap;
    FermataTraveForo fermata;
    errore = ArmatureTraveForo(t, tipo, bb, k.p, k.m, avvisi, nullptr, regole, &fermata);
    if (!errore.empty()) return E::Prosegui;
    const LarghezzaForo prima = l;
    switch (fermata.motivo) {
        case FermataFacciaForo::SpaziaturaNegativa:
            // Bottom bars with no room at all: widen within the gap, else the beam is used up.
            if ((gap - k.fp) - l.base >= 5) {
                l.base += 5;
            } else {
                l.base = gap + bb;
                l.di_bordo = true;
            }
            return l.base < gap ? VerificaAllargamentoForo(l, prima) : E::NonAccettabile;
        case FermataFacciaForo::NonCollocabile: return AllargaTraveLateraleForo(l, gap, k.fp, bb, 5);
        case FermataFacciaForo::SpaziaturaSottoDiametro:
            l.base = gap + bb;
            if (!fermata.faccia_inferiore) l.di_bordo = true;
            return VerificaAllargamentoForo(l, prima);
        case FermataFacciaForo::Nessuna: break;
    }
    if (k.slu) {
        if (!PassaSLU(t)) return AllargaTraveLateraleForo(l, gap, k.fp, bb, 5);
        if (l.di_bordo) return E::Prosegui;
        // A passing beam whose room no longer holds a block fills its gap; checked again so.
        if ((gap - k.fp) - l.base < k.lb) l.base = gap;
        else if (gap <= 10) l.di_bordo = true;
        return l == prima ? E::Prosegui : VerificaAllargamentoForo(l, prima);
    }
    if (TauTorsioneTraveForo(t.Mt, t.Base, t.Altezza) > 0)
        return t.TauMax > k.m.TauTorsione ? AllargaTraveLateraleForo(l, gap, k.fp, bb, 5) : E::Prosegui;
    return t.TauMax > k.m.TauC1 ? AllargaTraveLateraleForo(l, gap, k.fp, bb, k.lb) : E::Prosegui;
}

CoefficientiSezioneForo CoefficientiSezioneForoDi(double sc, double ss, double n) {
    CoefficientiSezioneForo k;
    k.xi = sc / (ss / n + sc);
    k.r = std::sqrt(2 / (sc * k.xi * (1 - k.xi / 3)));
    return k;
}

RisultatiForo AnalisiForo(const DatiForo& dati, const MaterialiCalcolo& m, const OpzioniForo& o) {
    DatiForo d = dati;
    RisultatiForo base;
    double sigma = 0;
    if (std::string e = PreparaAnalisiForo(d, m, o, base, sigma); !e.empty()) return Fallito(std::move(e));
    if (d.MaterialeCA != 1) return Fallito("Il dimensionamento automatico riguarda le travi in c.a. in opera.");
    const bool slu = d.MetodoCalcolo == 1;
    const double c = m.Copriferro;
    const double lfy = d.v(kForoLuceForoY), lsx = d.v(kForoLuceSolaioX), lsy = d.v(kForoLuceSolaioY);
    const double hs = d.v(kForoAltezzaSolaio), fp = d.v(kForoFasciaPiena), lb = o.Lateriz;
    const double bbSin = d.v(kForoBaseTraveBordoSin), bbDes = d.v(kForoBaseTraveBordoDes);
    const double bbSup = d.v(kForoBaseTraveBordoSup), bbInf = d.v(kForoBaseTraveBordoInf);
    const double xmin = base.XMinForo, ymin = base.YMinForo;
    const double xmax = *std::max_element(base.XVerticiForo.begin(), base.XVerticiForo.end());
    const double ymax = *std::max_element(base.YVerticiForo.begin(), base.YVerticiForo.end());
    const double margine = d.v(kForoMargineVariazione) / 100;

    const CoefficientiSezioneForo k = CoefficientiSezioneForoDi(slu ? m.Fcd : m.SigmaCAmm, sigma, m.CoeffOmog);
    if (!std::isfinite(k.r) || !(k.r > 0)) return Fallito("Tensioni dei materiali non valide.");
    if (!(hs - c > 0)) return Fallito("Altezza del solaio non valida.");
    if (!(lb > 0) || !std::isfinite(lb)) return Fallito("Profondità dei blocchi di alleggerimento non valida.");

    // Start widths, once.
    const PassoTravettiForo pt{d.v(kForoInterasseTravetti), d.v(kForoSpessoreNervatura), d.VincoloLaterizi == 1};
    const LatoYForo sopra{base.DistanzaForoSup, base.FasciaResiduaBordoSup, base.FasciaResiduaSup, bbSup};
    const LatoYForo sotto{ymin, d.v(kForoDistanzaPrimaFasciaLaterizi), base.FasciaResiduaInf, bbInf};
    LarghezzaForo Lsup{LarghezzaInizialeSupForo(base.FasciaResiduaSup, base.DistanzaForoSup, pt.vincolo)};
    LarghezzaForo Linf{LarghezzaInizialeInfForo(base.FasciaResiduaInf, pt.interasse, ymin, pt.vincolo)};
    LarghezzaForo Lsin = LarghezzaInizialeLateraleForo(xmin, lb, fp, bbSin, true);
    LarghezzaForo Ldes = LarghezzaInizialeLateraleForo(base.DistanzaForoDes, lb, fp, bbDes, false);

    ParametriArmatureForo p = ParametriArmatureForoDi(d, m, o, base, sigma);
    p.N0Inf = 0.2;
    const ContestoLateraleForo ctx{p, m, slu, fp, lb};

    // The strip's governing moment: the larger sagging one against the larger hogging one.
    const StrisciaForo s0 = StrisciaDelForo(base.CaricoTotaleProgetto, lsx, bbSin, bbDes, xmin, xmax);
    const double pos = MomentoPositivoStrisciaForo(s0);
    const double neg = std::abs(s0.M2a) > std::abs(s0.M2b) ? s0.M2a : s0.M2b;
    const double mStriscia = std::abs(pos) > std::abs(neg) ? pos : neg;

    RisultatiForo r;
    for (int passata = 1;; ++passata) {
        if (passata > kMaxPassateForo) return NonAccettabile(kMaxPassateForo);
        r = base;
        r.PassateDimensionamento = passata;
        CresciTraveXForo(Lsup, LarghezzaRichiestaXForo(mStriscia, Lsup.base, Linf.base, lfy, k.r, hs - c), sopra, pt,
                         true);
        CresciTraveXForo(Linf, LarghezzaRichiestaXForo(mStriscia, Linf.base, Lsup.base, lfy, k.r, hs - c), sotto, pt,
                         false);
        const struct {
            TraveForo* t;
            LarghezzaForo* l;
        } travi[] = {{&r.Sup, &Lsup}, {&r.Inf, &Linf}, {&r.Sin, &Lsin}, {&r.Des, &Ldes}};
        for (const auto& tr : travi) tr.t->Base = tr.l->base, tr.t->DiBordo = tr.l->di_bordo;
        r.Sin.Altezza = xmin == 0 ? d.v(kForoAltezzaTraveBordoSin) : hs;
        r.Des.Altezza = xmax == lsx ? d.v(kForoAltezzaTraveBordoDes) : hs;
        r.Inf.Altezza = ymin == 0 ? d.v(kForoAltezzaTraveBordoInf) : hs;
        r.Sup.Altezza = ymax == lsy ? d.v(kForoAltezzaTraveBordoSup) : hs;

        DatiSollecitazioniForo ds;
        ds.q = r.CaricoTotaleProgetto;
        ds.LuceSolaioX = lsx;
        ds.BaseTraveBordoSin = bbSin, ds.BaseTraveBordoDes = bbDes;
        ds.BaseTraveBordoSup = bbSup, ds.BaseTraveBordoInf = bbInf;
        ds.xA = xmin, ds.xB = xmax;
        ds.LuceForoY = lfy;
        ds.BaseTraveSup = r.Sup.Base, ds.BaseTraveInf = r.Inf.Base;
        ds.TraveSupDiBordo = r.Sup.DiBordo, ds.TraveInfDiBordo = r.Inf.DiBordo;
        SollecitazioniForo(ds, r);

        EsitoAllargamentoForo esito = EsitoAllargamentoForo::Prosegui;
        const auto valida = [&](const TraveForo& t, TipoTraveForo tipo) -> std::string {
            if (t.Base > 0 && t.Altezza - c > 0) return "";
            return "Dimensioni della trave " + std::string(NomeTraveForo(tipo)) + " non valide.";
        };
        for (const auto& [t, tipo, bb] : {std::tuple{&r.Sup, TipoTraveForo::Sup, bbSup},
                                          std::tuple{&r.Inf, TipoTraveForo::Inf, bbInf}}) {
            if (std::string e = valida(*t, tipo); !e.empty()) return Fallito(std::move(e));
            FermataTraveForo fermata;
            std::string e = ArmatureTraveForo(*t, tipo, bb, p, m, r.Avvisi,
                                              tipo == TipoTraveForo::Sup ? &r.LunghezzaUncino : nullptr, {},
                                              &fermata);
            if (!e.empty()) return Fallito(std::move(e));
            if (fermata.motivo != FermataFacciaForo::Nessuna) {
                // Bars that fit with no diameter: the program widens the width it chose.
                LarghezzaForo& l = tipo == TipoTraveForo::Sup ? Lsup : Linf;
                esito = AllargaTraveLateraleForo(l, tipo == TipoTraveForo::Sup ? base.DistanzaForoSup : ymin, 0, bb, 5);
                break;
            }
        }
        if (esito == EsitoAllargamentoForo::NonAccettabile) return NonAccettabile(passata);
        if (esito == EsitoAllargamentoForo::NuovaPassata) continue;

        // The side beams, the right one by the left one's rules.
        const struct {
            TraveForo* t;
            LarghezzaForo* l;
            TipoTraveForo tipo;
            double gap, bb;
        } laterali[] = {{&r.Sin, &Lsin, TipoTraveForo::Sin, xmin, bbSin},
                        {&r.Des, &Ldes, TipoTraveForo::Des, base.DistanzaForoDes, bbDes}};
        std::string fallimento;
        // Both are designed and widened on the same pass: the order of the two sides changes
        // nothing, and a slab and its mirror image give mirrored beams.
        for (const auto& lt : laterali) {
            const EsitoAllargamentoForo e =
                TraveLateraleForo(*lt.t, *lt.l, lt.tipo, lt.gap, lt.bb, ctx, r.Avvisi, fallimento);
            if (!fallimento.empty()) break;
            if (e == EsitoAllargamentoForo::NonAccettabile || esito == EsitoAllargamentoForo::Prosegui) esito = e;
        }
        if (!fallimento.empty()) return Fallito(std::move(fallimento));
        if (esito == EsitoAllargamentoForo::NonAccettabile) return NonAccettabile(passata);
        if (esito == EsitoAllargamentoForo::NuovaPassata) continue;

        for (const auto& [t, bb] : {std::pair{&r.Sup, bbSup}, std::pair{&r.Inf, bbInf}, std::pair{&r.Sin, bbSin},
                                    std::pair{&r.Des, bbDes}})
            t->LarghezzaNetta = t->DiBordo ? t->Base - bb : t->Base;
        if (std::string e = RigidezzaAnalisiForo(d, m, o, r); !e.empty()) return Fallito(std::move(e));
        if (r.VarKFleY < 0 && std::abs(r.VarKFleY) > margine &&
            AllargaPerRigidezzaForo(Lsup, Linf, base.DistanzaForoSup, ymin, pt))
            continue;
        // The width the strip's moment asks of an upper or lower beam takes its share of the
        // band twice (share times half the band), about half the moment it is designed for: a
        // beam that still fails a check its width governs grows by the pattern's step within
        // its room, and the pass is made again.
        const auto non_passa = [&](const TraveForo& t) {
            if (slu) return std::abs(t.MRd) < std::abs(t.MEd) || t.VRcd < std::abs(t.TMax);
            return t.SigmaCMax > m.SigmaCAmm || t.SigmaSMax > m.SigmaFeAmm;
        };
        const auto allarga = [&](LarghezzaForo& l, const LarghezzaForo& altra, const LatoYForo& lato,
                                 bool superiore) {
            const LarghezzaForo prima = l;
            const double richiesta = LarghezzaRichiestaXForo(mStriscia, l.base, altra.base, lfy, k.r, hs - c);
            CresciTraveXForo(l, std::max(richiesta, l.base + 1), lato, pt, superiore);
            return !(l == prima);
        };
        bool allargata = false;
        if (non_passa(r.Sup)) allargata = allarga(Lsup, Linf, sopra, true);
        if (non_passa(r.Inf)) allargata = allarga(Linf, Lsup, sotto, false) || allargata;
        if (allargata) continue;
        break;
    }
    ConcludiRigidezzaForo(d, r);
    ConcludiAnalisiForo(d, r);
    return r;
}

}  // namespace dunor
