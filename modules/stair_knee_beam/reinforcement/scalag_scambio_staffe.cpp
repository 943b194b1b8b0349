#include "modules/stair_knee_beam/reinforcement/scalag_scambio_staffe.h"

#include <algorithm>
#include <cmath>

#include "modules/stair_knee_beam/reinforcement/scalag_predisposizione.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// The remainder of a zone of length l filled at pitch p from its start: l − p·Fix(l/p).
double resto(double l, double p) {
    if (!(p > 0)) return l;
    return l - p * std::trunc(l / p);
}

// The dialog's column of a block: its fields and the name its refusals carry.
struct Colonna {
    double *origine, *lunghezza, *diametro, *passo;
    int *bracci, *presente;
    const char* nome;
};
Colonna colonna(StatoDialogoFerri& x, std::string_view tipo, bool unico) {
    if (unico)
        return {&x.FeDlg_OrBloc, &x.FeDlg_Lbloc, &x.FeDlg_FiBloc, &x.FeDlg_PasBloc, &x.FeDlg_BracBloc,
                &x.FeDlg_BloccoUnico, "Blocco"};
    if (tipo == "sinistra")
        return {&x.FeDlg_OrBlocSin, &x.FeDlg_LblocSin, &x.FeDlg_FiBlocSin, &x.FeDlg_PasBlocSin,
                &x.FeDlg_BracBlocSin, &x.FeDlg_BloccoSin, "Blocco Sinistro"};
    if (tipo == "destra")
        return {&x.FeDlg_OrBlocDes, &x.FeDlg_LblocDes, &x.FeDlg_FiBlocDes, &x.FeDlg_PasBlocDes,
                &x.FeDlg_BracBlocDes, &x.FeDlg_BloccoDes, "Blocco Destro"};
    return {&x.FeDlg_OrBlocCentr, &x.FeDlg_LblocCentr, &x.FeDlg_FiBlocCentr, &x.FeDlg_PasBlocCentr,
            &x.FeDlg_BracBlocCentr, &x.FeDlg_BloccoCentr, "Blocco Centrale"};
}

bool righe_valide(const StatoArmature& a, const InserimentoStaffeSG& ins) {
    const int n = std::min(a.NumStaffe, a.Staffe.Capacita());
    return ins.primo >= 1 && ins.ultimo >= ins.primo && ins.ultimo <= n;
}

}  // namespace

ZonaStaffeSG ZonaStaffeTrattoSG(const TelaioArmaturaSG& t, int tratto) {
    const int k = std::clamp(tratto, 0, 2);
    const double L = t.LuceTratti[u(k)];
    if (k == 0) return {t.Copriferro, L - t.LarghezzaPilastroSx / 2};
    if (k == 1) return {t.LarghezzaPilastroSx / 2, L - t.LarghezzaPilastroDx / 2};
    return {t.LarghezzaPilastroDx / 2, L - t.Copriferro};
}

double LunghezzaTaglioStaffaSG(const TelaioArmaturaSG& t, int bracci, double lancio) {
    const double w = t.BaseTrave - 2 * t.Copriferro, D = t.DistanzaArmature, H = t.AltezzaTrave;
    const double gancio = 2 * lancio;
    if (bracci == 2) return 2 * w + 2 * D + gancio;
    if (bracci == 4) return (H >= t.BaseTrave ? 2 * w + 4 * D / 3 : 4 * w / 3 + 2 * D) + gancio;
    return 0;
}

InserimentoStaffeSG InserisciStaffeSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t,
                                      std::string_view richiesta) {
    InserimentoStaffeSG ins;
    ins.tratto = std::clamp(e.TrattoCorrente, 0, 2);
    const ZonaStaffeSG z = ZonaStaffeTrattoSG(t, ins.tratto);
    if (richiesta == "uniforme") {
        ins.tipi = {"unico"}, ins.zone = {z};
    } else if (richiesta == "sin_des") {
        const bool sale = t.DislivelloPianerottoli > 0;
        // The knees bound the flight's block; off the span they fall outside the zone.
        const double q = std::clamp(sale ? t.AscissaGinocchioSx1 : t.AscissaGinocchioSx2, z.inizio, z.fine);
        const double p = std::clamp(sale ? t.AscissaGinocchioDx2 : t.AscissaGinocchioDx1, q, z.fine);
        if (z.inizio < q) ins.tipi.push_back("sinistra"), ins.zone.push_back({z.inizio, q});
        if (q < p) ins.tipi.push_back("centro"), ins.zone.push_back({q, p});
        if (p < z.fine) ins.tipi.push_back("destra"), ins.zone.push_back({p, z.fine});
    } else {
        return ins;
    }
    ins.richiesta = std::string(richiesta);
    const int capienza = std::min(kMaxStaffeSG, a.Staffe.Capacita());
    if (ins.tipi.empty()) return ins;
    if (a.NumStaffe + static_cast<int>(ins.tipi.size()) > capienza) {
        ins.messaggio = std::string(kBlocchiEsauritiSG);
        ins.tipi.clear(), ins.zone.clear();
        return ins;
    }
    ins.primo = a.NumStaffe + 1;
    for (std::size_t i = 0; i < ins.tipi.size(); ++i) {
        ++a.NumStaffe;
        LeggiFerroSG(a, e, t, ins.tipi[i], ins.zone[i].inizio, ins.zone[i].fine);
    }
    ins.ultimo = a.NumStaffe;
    return ins;
}

void IngressoStaffeSG(const StatoArmature& a, const TelaioArmaturaSG& t, const InserimentoStaffeSG& ins,
                      StatoDialogoFerri& x) {
    x.FeDlg_BloccoUnico = x.FeDlg_BloccoSin = x.FeDlg_BloccoCentr = x.FeDlg_BloccoDes = 0;
    if (!righe_valide(a, ins)) return;
    const auto& s = a.Staffe;
    const bool modifica = ins.richiesta.empty();
    for (int j = ins.primo; j <= ins.ultimo; ++j) {
        const auto i = u(j - ins.primo);
        const std::string tipo = modifica ? "" : (i < ins.tipi.size() ? ins.tipi[i] : "");
        Colonna c = colonna(x, tipo, modifica);
        *c.presente = 1;
        if (modifica) {
            const bool rampa = s.YVerticeBlocco(j, 1) != s.YVerticeBlocco(j, 2);
            const int v = rampa && t.DislivelloPianerottoli < 0 ? 3 : 1;
            *c.origine = s.XVerticeBlocco(j, v) - t.OrigineArm[1];
        } else {
            *c.origine = i < ins.zone.size() ? ins.zone[i].inizio : 0;
        }
        *c.lunghezza = s.Lbloc(j), *c.diametro = s.FiBloc(j), *c.passo = s.PasBloc(j), *c.bracci = s.BracBloc(j);
    }
    const int j = ins.ultimo;
    x.FeDlg_LancStaf = s.LancStaf(j), x.FeDlg_ChiusuraStaffa = s.ChiusuraStaf(j);
    x.FeDlg_FontNameStaf = rt::trim(s.FontStafNome(j).str()), x.FeDlg_FontSizeStaf = s.FontStafDim(j);
    x.FeDlg_ColorStaf = s.FontStafColore(j);
    x.FeDlg_BoldStaf = s.FontStafGrassetto(j), x.FeDlg_ItalicStaf = s.FontStafCorsivo(j);
    x.FeDlg_UnderlineStaf = s.FontStafSottolineato(j);
    x.FeDlg_FontNamePos = rt::trim(s.FontPosNomeBlocco(j).str()), x.FeDlg_FontSizePos = s.FontPosDimBlocco(j);
    x.FeDlg_ColorPos = s.FontPosColoreBlocco(j);
    x.FeDlg_BoldPos = s.FontPosGrassettoBlocco(j), x.FeDlg_ItalicPos = s.FontPosCorsivoBlocco(j);
    x.FeDlg_UnderlinePos = s.FontPosSottolineatoBlocco(j);
    x.FeDlg_FontNameFi = rt::trim(s.FontFiNomeBlocco(j).str()), x.FeDlg_FontSizeFi = s.FontFiDimBlocco(j);
    x.FeDlg_ColorFi = s.FontFiColoreBlocco(j);
    x.FeDlg_BoldFi = s.FontFiGrassettoBlocco(j), x.FeDlg_ItalicFi = s.FontFiCorsivoBlocco(j);
    x.FeDlg_UnderlineFi = s.FontFiSottolineatoBlocco(j);
    x.FeDlg_FontNameQuo = rt::trim(s.FontQuoNomeBlocco(j).str()), x.FeDlg_FontSizeQuo = s.FontQuoDimBlocco(j);
    x.FeDlg_ColorQuo = s.FontQuoColoreBlocco(j);
    x.FeDlg_BoldQuo = s.FontQuoGrassettoBlocco(j), x.FeDlg_ItalicQuo = s.FontQuoCorsivoBlocco(j);
    x.FeDlg_UnderlineQuo = s.FontQuoSottolineatoBlocco(j);
    x.FeDlg_MostraPos = s.MostraPosStaf(j), x.FeDlg_MostraNumFe = s.MostraNumSt(j);
    x.FeDlg_MostraLtot = s.MostraLstaf(j), x.FeDlg_MostraQuote = s.MostraQuoteStaf(j);
}

std::string RitornoStaffeSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, const InserimentoStaffeSG& ins,
                            const StatoDialogoFerri& x_in) {
    if (!righe_valide(a, ins)) return "Blocco di staffe inesistente.";
    StatoDialogoFerri x = x_in;  // the columns are addressed through pointers
    auto& s = a.Staffe;
    const bool modifica = ins.richiesta.empty();
    const auto tipo_di = [&](int j) {
        const auto i = u(j - ins.primo);
        return modifica ? std::string() : (i < ins.tipi.size() ? ins.tipi[i] : std::string());
    };
    // A pitch of 0 would make the count infinite and the painter loop for ever: refused whole.
    for (int j = ins.primo; j <= ins.ultimo; ++j) {
        const Colonna c = colonna(x, tipo_di(j), modifica);
        if (!std::isfinite(*c.origine)) return std::string(c.nome) + ": l'origine deve essere un numero.";
        if (!(std::isfinite(*c.lunghezza) && *c.lunghezza > 0))
            return std::string(c.nome) + ": l'ampiezza deve essere un numero maggiore di zero.";
        if (!(std::isfinite(*c.passo) && *c.passo > 0)) return std::string(c.nome) + ": " + std::string(kPassoNulloSG);
    }

    const double al = t.AngoloRampa, D = t.DistanzaArmature, dl = t.DislivelloPianerottoli;
    const double T = std::tan(al / 2), K = (1 + std::cos(al)) * T * D, S = std::sin(al) * T * D;
    const double O1 = t.OrigineArm[1], Yr = t.YOrigineArm - t.MargineDis - t.Copriferro;
    for (int j = ins.primo; j <= ins.ultimo; ++j) {
        const std::string tipo = tipo_di(j);
        const Colonna c = colonna(x, tipo, modifica);
        s.FontStafNome(j) = x.FeDlg_FontNameStaf, s.FontStafDim(j) = x.FeDlg_FontSizeStaf;
        s.FontStafColore(j) = x.FeDlg_ColorStaf, s.FontStafGrassetto(j) = x.FeDlg_BoldStaf;
        s.FontStafCorsivo(j) = x.FeDlg_ItalicStaf, s.FontStafSottolineato(j) = x.FeDlg_UnderlineStaf;
        s.FontPosNomeBlocco(j) = x.FeDlg_FontNamePos, s.FontPosDimBlocco(j) = x.FeDlg_FontSizePos;
        s.FontPosColoreBlocco(j) = x.FeDlg_ColorPos, s.FontPosGrassettoBlocco(j) = x.FeDlg_BoldPos;
        s.FontPosCorsivoBlocco(j) = x.FeDlg_ItalicPos, s.FontPosSottolineatoBlocco(j) = x.FeDlg_UnderlinePos;
        s.FontFiNomeBlocco(j) = x.FeDlg_FontNameFi, s.FontFiDimBlocco(j) = x.FeDlg_FontSizeFi;
        s.FontFiColoreBlocco(j) = x.FeDlg_ColorFi, s.FontFiGrassettoBlocco(j) = x.FeDlg_BoldFi;
        s.FontFiCorsivoBlocco(j) = x.FeDlg_ItalicFi, s.FontFiSottolineatoBlocco(j) = x.FeDlg_UnderlineFi;
        s.FontQuoNomeBlocco(j) = x.FeDlg_FontNameQuo, s.FontQuoDimBlocco(j) = x.FeDlg_FontSizeQuo;
        s.FontQuoColoreBlocco(j) = x.FeDlg_ColorQuo, s.FontQuoGrassettoBlocco(j) = x.FeDlg_BoldQuo;
        s.FontQuoCorsivoBlocco(j) = x.FeDlg_ItalicQuo, s.FontQuoSottolineatoBlocco(j) = x.FeDlg_UnderlineQuo;
        s.MostraPosStaf(j) = x.FeDlg_MostraPos, s.MostraNumSt(j) = x.FeDlg_MostraNumFe;
        s.MostraLstaf(j) = x.FeDlg_MostraLtot, s.MostraQuoteStaf(j) = x.FeDlg_MostraQuote;
        s.LancStaf(j) = x.FeDlg_LancStaf, s.ChiusuraStaf(j) = x.FeDlg_ChiusuraStaffa;

        s.FiBloc(j) = static_cast<int>(std::lround(*c.diametro));
        s.PasBloc(j) = *c.passo;
        s.BracBloc(j) = *c.bracci;
        const double Or = *c.origine, Lb = *c.lunghezza;
        s.Lbloc(j) = Lb;
        const bool rampa = modifica ? s.YVerticeBlocco(j, 1) != s.YVerticeBlocco(j, 2) : tipo == "centro";
        if (!rampa) {
            const double X0 = modifica ? O1 : t.OrigineArm[u(ins.tratto)];
            s.XVerticeBlocco(j, 1) = s.XVerticeBlocco(j, 3) = X0 + Or;
            s.XVerticeBlocco(j, 2) = s.XVerticeBlocco(j, 4) = X0 + Or + Lb;
            continue;
        }
        const double ta = std::tan(al);
        double Y1;
        if (modifica)
            Y1 = dl >= 0 ? Yr - dl + ta * (Or - t.AscissaGinocchioSx1) : Yr - S + ta * (Or - t.AscissaGinocchioSx2);
        else
            Y1 = s.YVerticeBlocco(j, 1) + ta * (Or - ins.zone[u(j - ins.primo)].inizio);
        if (dl >= 0) {
            const double W = ta * (Lb - D * std::sin(al)) + S;
            s.XVerticeBlocco(j, 1) = O1 + Or, s.XVerticeBlocco(j, 2) = O1 + Or + Lb - K;
            s.XVerticeBlocco(j, 3) = O1 + Or + K, s.XVerticeBlocco(j, 4) = O1 + Or + Lb;
            s.YVerticeBlocco(j, 1) = Y1, s.YVerticeBlocco(j, 2) = Y1 + W - S;
            s.YVerticeBlocco(j, 3) = Y1 - D + S, s.YVerticeBlocco(j, 4) = Y1 + W - D;
        } else {
            const double W = ta * (Lb + D * std::sin(al)) - S;
            s.XVerticeBlocco(j, 1) = O1 + Or - K, s.XVerticeBlocco(j, 2) = O1 + Or + Lb;
            s.XVerticeBlocco(j, 3) = O1 + Or, s.XVerticeBlocco(j, 4) = O1 + Or + Lb + K;
            s.YVerticeBlocco(j, 1) = Y1, s.YVerticeBlocco(j, 2) = Y1 + W + S;
            s.YVerticeBlocco(j, 3) = Y1 - D + S, s.YVerticeBlocco(j, 4) = Y1 + W - D + 2 * S;
        }
    }

    // The first stirrups, from the zones as proposed and the pitches now in the blocks.
    if (ins.richiesta == "uniforme") {
        s.DistPrimaStaffa(ins.primo) = resto(ins.zone[0].fine - ins.zone[0].inizio, s.PasBloc(ins.primo)) / 2;
    } else if (ins.richiesta == "sin_des") {
        const ZonaStaffeSG z = ZonaStaffeTrattoSG(t, ins.tratto);
        const bool sale = dl > 0;
        const double q = std::clamp(sale ? t.AscissaGinocchioSx1 : t.AscissaGinocchioSx2, z.inizio, z.fine);
        const double p = std::clamp(sale ? t.AscissaGinocchioDx2 : t.AscissaGinocchioDx1, q, z.fine);
        double rs = resto(std::max(0.0, q - z.inizio), 15), rd = resto(std::max(0.0, z.fine - p), 15);
        int centro = 0;
        for (int j = ins.primo; j <= ins.ultimo; ++j) {
            const auto i = u(j - ins.primo);
            const double l = ins.zone[i].fine - ins.zone[i].inizio;
            if (ins.tipi[i] == "sinistra") rs = resto(l, s.PasBloc(j)), s.DistPrimaStaffa(j) = 0;
            else if (ins.tipi[i] == "destra") rd = resto(l, s.PasBloc(j)), s.DistPrimaStaffa(j) = rd;
            else centro = j;
        }
        if (centro > 0) {
            const double ca = std::cos(al), Pc = s.PasBloc(centro);
            const double Lc = (s.XVerticeBlocco(centro, 2) - s.XVerticeBlocco(centro, 1)) / ca;
            const double nc = std::trunc(Lc / Pc);
            s.DistPrimaStaffa(centro) = ca * ((rs + rd + Lc - Pc * (nc - 1)) / 2 - rs);
        }
    }
    for (int j = ins.primo; j <= ins.ultimo; ++j) {
        AggiornaValoriSG(a, e, t, rt::trim(s.TipoBlocco(j).str()), j);
        if (const double l = LunghezzaTaglioStaffaSG(t, s.BracBloc(j), s.LancStaf(j)); l > 0) s.LunghezzaStaffa(j) = l;
    }
    return "";
}

}  // namespace dunor
