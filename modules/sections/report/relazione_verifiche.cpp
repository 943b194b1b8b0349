// "VERIFICHE" of the limit-state report of a concrete section: bending with axial force, shear
// and torsion, service stresses and cracking; then the M-N domain picture and the closing.
#include <cmath>

#include "common/materials/materiali.h"
#include "modules/sections/report/relazione_interno.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor::relazione_sezione {

namespace {
bool intero(double v) { return std::fabs(v - std::round(v)) < 1e-9 * std::max(1.0, std::fabs(v)); }

void titolo(Scrittore& w, const std::string& t, bool con_stato) {
    w.grassetto(true);
    w.testo(t);
    w.acapo(2);
    if (!con_stato) return;
    const std::string S = StatoSezione(w.d);
    if (!S.empty()) {
        w.testo(S);
        w.fine_riga();
    }
}

// The line "Condizioni ambientali ..." and "Combinazione di carico: " with their values
// right-aligned at the value column.
void ambiente(Scrittore& w, const char* etichetta) {
    const DatiRelazioneSezione& d = w.d;
    w.tab(w.TabBase - LarghezzaTesto(trim(d.Aggressivita)));
    w.testo(std::string(etichetta) + "\t" + d.Aggressivita);
    w.fine_riga();
    w.tab(w.TabBase - LarghezzaTesto(trim(d.NomeCombinazione)));
    w.testo("Combinazione di carico: \t" + d.NomeCombinazione);
    w.fine_riga();
}

void presso_flessione(Scrittore& w, bool ferri) {
    const DatiRelazioneSezione& d = w.d;
    if (std::fabs(d.MomentoX) > 0) {
        w.tab(w.TabBase - 47);
        if (std::fabs(d.MomentoX) > std::fabs(d.MomentoUltimo)) w.fallita();
        w.riga("Momento resistente ultimo (M", "", "Rd", w.Um(), F(d.MomentoUltimo, "0"));
    }
    if (std::fabs(d.SforzoNormale) > 0) {
        w.tab(w.TabBase - 31);
        if (std::fabs(d.SforzoNormale) > std::fabs(d.SforzoNormaleUltimo)) w.fallita();
        w.riga("Sforzo normale resistente ultimo (N", "", "Rd", w.U(), F(d.SforzoNormaleUltimo, "0"));
    }
    w.tab(w.TabBase + 6);
    if (std::fabs(d.GradoSicurezza) < 1) w.fallita();
    w.testo(d.DidascaliaGrado + "\t" + F(d.GradoSicurezza, " 0.00"));
    w.fine_riga();
    // A neutral axis at or below the far edge leaves the whole section compressed, and a nearly
    // centred force puts it kilometres down; one above the near edge leaves it all stretched (a
    // centred tension puts it at -10000): no depth a reader can use, so the row says what it
    // means, where the depth would stand.
    w.tab(w.TabBase - 25);
    w.testo("Distanza asse neutro dal lembo compresso (y)\t" +
            (d.TuttaCompressa ? std::string("Sezione tutta compressa")
             : d.TuttaTesa    ? std::string("Sezione tutta tesa")
                              : "[cm] " + F(d.YAsseNeutro, intero(d.YAsseNeutro) ? "0" : "0.00")));
    w.fine_riga();
    w.tab(w.TabBase + 6);
    const char* eps = " 0.00000;-0.00000";
    w.riga("Deformazione superiore del cls (", "e", "c sup", "", F(d.EpsCSup, eps));
    if (ferri) {
        w.riga("Deformazione superiore dell'acciaio (", "e", "s sup", "", F(d.EpsSSup, eps));
        w.riga("Deformazione inferiore dell'acciaio (", "e", "s inf", "", F(d.EpsSInf, eps));
    }
    w.riga("Deformazione inferiore del cls (", "e", "c inf", "", F(d.EpsCInf, eps));
    w.acapo(1);
    w.tab(w.TabBase - 63);
    w.riga("Tensione max nel cls compresso (", "s", "c max", w.Ucm2(), F(d.SigCUltimo, "0.0"));
    if (ferri) w.riga("Tensione max nell'acciaio teso (", "s", "s max", w.Ucm2(), F(d.SigSUltimo, "0.0"));
}

void taglio_torsione(Scrittore& w, bool ferri) {
    const DatiRelazioneSezione& d = w.d;
    const double V = std::fabs(d.Taglio), T = std::fabs(d.MomentoTorcente);
    if (d.Taglio != 0 && (d.AreaStaffe == 0 || !ferri)) {
        w.tab(w.TabBase - 31);
        if (V > d.VRd) w.fallita();
        w.riga("Resistenza del cls senza armatura a taglio (V", "", "Rd", w.U(), F(d.VRd, "0"));
    } else if (d.Taglio != 0) {
        w.tab(w.TabBase - 31);
        if (V > d.VRsd) w.fallita();
        w.riga("Resistenza dell'armatura a taglio \xE2\x80\x9Ctaglio trazione\xE2\x80\x9D (V", "", "Rsd", w.U(),
               F(d.VRsd, "0"));
        if (V > d.VRcd) w.fallita();
        w.riga("Resistenza del cls con armatura \xE2\x80\x9Ctaglio compressione\xE2\x80\x9D (V", "", "Rcd", w.U(),
               F(d.VRcd, "0"));
    }
    if (d.MomentoTorcente != 0) {
        w.tab(w.TabBase - 47);
        if (T > d.TRcd) w.fallita();
        w.riga("Resistenza a torsione bielle di cls compresse (T", "", "Rcd", w.Um(), F(d.TRcd, "0"));
        if (ferri) {
            if (T > d.TRsd) w.fallita();
            w.riga("Resistenza a torsione staffe trasversali (T", "", "Rsd", w.Um(), F(d.TRsd, "0"));
        }
    }
    if (d.Taglio != 0 && d.MomentoTorcente != 0) {
        w.tab(w.TabBase + 6);
        const bool fallisce = std::fabs(d.RapportoTV) > 1;
        if (fallisce) w.fallita();
        w.testo("( T");
        w.pedice("Ed");
        w.testo(" / T");
        w.pedice("Rcd");
        w.testo(" ) + ( V");
        w.pedice("Ed");
        w.testo(" / V");
        w.pedice("Rcd");
        w.testo(" )\t" + F(d.RapportoTV, " 0.00") + (fallisce ? " > " : " < ") + "1");
        w.fine_riga();
    }
}

void tensioni_esercizio(Scrittore& w, bool ferri) {
    const DatiRelazioneSezione& d = w.d;
    ambiente(w, "Condizioni ambientali (armatura poco sensibile):");
    if (d.CombinazioneScelta != 0 && d.CombinazioneScelta != 1) return;
    const bool rara = d.CombinazioneScelta == 0;
    const double sc = rara ? d.SigCRara : d.SigCQP;
    const double lc = LimiteClsRidotto(rara ? d.KSigCRara : d.KSigCQP, d.Fck, rara ? d.SigCLimRara : d.SigCLimQP,
                                       d.RiduzioneSpessore);
    const double ss = rara ? d.SigSRara : d.SigSQP;
    const double ls = rara ? d.SigSLim2 : d.SigSLim;
    w.tab(w.TabBase - 63);
    auto riga = [&](const char* etichetta, double v, double lim) {
        const bool f = std::fabs(v) > lim;
        if (f) w.fallita();
        w.riga(etichetta, "s", std::string(etichetta).find("calcestruzzo") != std::string::npos ? "c max" : "s max",
               w.Ucm2(), Intero(v) + (f ? " > " : " < ") + rt::number_text(lim));
    };
    riga("Tensione nel calcestruzzo compresso (", sc, lc);
    if (ferri) riga("Tensione nell'acciaio teso (", ss, ls);
}

void fessurazione(Scrittore& w, bool ferri) {
    const DatiRelazioneSezione& d = w.d;
    ambiente(w, "Condizioni ambientali (armatura poco sensibile): ");
    w.tab(w.TabBase - 47);
    w.riga("Momento di fessurazione (M", "", "fess", w.Um(), F(std::fabs(d.MomentoFessurazione / 100), "0"));
    if (d.CombinazioneScelta == 0 || d.CombinazioneScelta == 1) {
        if (d.SezioneFessurata) {
            const double lim = d.CombinazioneScelta == 0 ? d.WLim2 : d.WLim1;
            if (d.CombinazioneScelta == 0) w.tab(w.TabBase - 28);
            const bool f = std::fabs(d.Wd) > lim;
            if (f) w.fallita();
            w.riga("Ampiezza delle fessure (W", "", "d", "[mm] ",
                   F(d.Wd, "0.00") + (f ? " > " : " < ") + rt::number_text(lim));
        } else {
            w.testo("Sezione non fessurata");
            w.fine_riga();
        }
    }
    w.tab(w.TabBase - 63);
    w.riga("Tensione nel calcestruzzo compresso (", "s", "c max", w.Ucm2(), Intero(d.SigmaMax));
    if (ferri) w.riga("Tensione nell'acciaio teso (", "s", "s max", w.Ucm2(), Intero(d.SigmaFerroMax));
}

}  // namespace

std::string StatoSezione(const DatiRelazioneSezione& d) {
    if (d.ParzialeAbilitato && d.Parziale == 1) return "Sezione parzializzata";
    if (d.SigmaMin > 0) return "Sezione tutta compressa";
    if (d.SigmaMax < 0) return "Sezione tutta tesa";
    return "";
}

void Intestazione_Verifiche(Scrittore& w) {
    w.TabBase = 480;
    w.grassetto(true);
    w.sottolineato(true);
    w.testo("VERIFICHE");
    w.acapo(2);
}

void Capitolo_Verifiche(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    Intestazione_Verifiche(w);
    const std::string& tv = d.TipoVerifica;
    // A concrete section checked without its bars gets the same paragraphs, less the lines
    // about the bars.
    if (d.Materiale == "Calcestruzzo") {
        const bool ferri = d.EscludiFerri == 0;
        if (tv == "SLU_PresFles") {
            titolo(w, "Verifica a presso-flessione", true);
            presso_flessione(w, ferri);
        } else if (tv == "SLU_TagTor") {
            std::string t = "Verifica a ";
            if (d.Taglio != 0) t += "Taglio";
            if (d.Taglio != 0 && d.MomentoTorcente > 0) t += " e ";
            if (d.MomentoTorcente > 0) t += "Torsione";
            titolo(w, t, true);
            taglio_torsione(w, ferri);
        } else if (tv == "SLE_TensEserc") {
            titolo(w, "Verifica stato limite di limitazione delle tensioni", false);
            tensioni_esercizio(w, ferri);
        } else if (tv == "SLE_Fessur") {
            titolo(w, "Verifica a Fessurazione", false);
            fessurazione(w, ferri);
        }
    } else if (d.Materiale == "Acciaio") {
        Paragrafi_ResistenzaAcciaio(w);
        Paragrafi_StabilitaAcciaio(w);
    }
    // Closing: black, not bold, one blank; the domain picture; the signature block.
    Cornice_FineVerifiche(w);
    if (d.InserisciDominio == 1 && d.Materiale == "Calcestruzzo" && tv == "SLU_PresFles") {
        w.fine_riga();
        w.testo("Dominio di resistenza M-N");
        w.fine_riga();
        w.centrato();
        w.fine_riga();
        w.immagine(d.NomeFileBase + "_Dominio.bmp");
        w.fine_riga();
        w.sinistra();
    }
    w.acapo(3);
    Cornice_Firma(w);
}

}  // namespace dunor::relazione_sezione
