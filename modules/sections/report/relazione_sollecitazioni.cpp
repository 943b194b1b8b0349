// "SOLLECITAZIONI E ARMATURE" of the limit-state report: design actions, longitudinal bars and
// stirrups.
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/sections/report/relazione_interno.h"
#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor::relazione_sezione {

namespace {
double numero(const std::string& s) {
    try {
        return std::stod(trim(s));
    } catch (...) {
        return 0;
    }
}
}  // namespace

void Capitolo_Sollecitazioni(Scrittore& w) {
    const DatiRelazioneSezione& d = w.d;
    w.grassetto(true);
    w.sottolineato(true);
    w.testo(std::string("SOLLECITAZIONI") + (w.variante != Variante::Legno && d.EscludiFerri == 0 ? " E ARMATURE" : ""));
    w.acapo(2);
    // A design moment as typed: held in force·cm, printed in force·m.
    auto momento = [&](const std::string& etichetta, const char* ped, double Ecm) {
        if (Ecm == 0) return;
        w.tab(w.TabBase - 47);
        w.riga(etichetta, "", ped, w.Um(), Digitato(Ecm / 100));
    };
    auto forza = [&](const std::string& etichetta, const char* ped, double v) {
        if (v == 0) return;
        w.tab(w.TabBase - 31);
        w.riga(etichetta, "", ped, w.U(), Digitato(v));
    };
    const std::string& tv = d.TipoVerifica;
    const bool ta = w.variante == Variante::TA;
    const bool tipo_ta = tv == "TA_PresFles" || tv == "TA_FlesTag" || tv == "TA_TagTor";
    if (ta) {
        // As entered, signs included; none for a check type of the other method.
        if (tipo_ta) {
            auto azione = [&](const char* etichetta, double v, bool momento) {
                if (v == 0) return;
                w.tab(w.TabBase - (momento ? 47 : 31));
                w.testo(std::string(etichetta) + "\t" + (momento ? w.Um() : w.U()) + Digitato(v));
                w.fine_riga();
            };
            azione("Momento in direzione X", d.MomentoX, true);
            azione("Momento in direzione Y", d.MomentoY, true);
            azione("Sforzo Normale", d.SforzoNormale, false);
            azione("Taglio", d.Taglio, false);
            azione("Momento torcente", d.MomentoTorcente, true);
        }
    } else if (w.variante == Variante::Legno || d.Materiale == "Acciaio") {
        // timber: the same lines as steel, under its own moment labels
        const bool legno = w.variante == Variante::Legno;
        momento(legno ? "Momento in direzione y (M" : "Momento intorno all'asse forte (M", "y,Ed", d.MomentoYEd);
        momento(legno ? "Momento in direzione z (M" : "Momento intorno all'asse debole (M", "z,Ed", d.MomentoZEd);
        forza("Sforzo Normale (N", "Ed", d.SforzoNormale);
        forza("Taglio (V", "Ed", d.Taglio);
        w.tab(w.TabBase - 47);
        if (d.MomentoTorcente != 0) w.riga("Momento torcente (T", "", "Ed", w.Um(), Digitato(d.MomentoTorcente));
    } else {
        if (tv == "SLU_PresFles" || tv.rfind("SLE", 0) == 0) {
            momento("Momento in direzione Y (M", "y,Ed", d.MomentoYEd);
            momento("Momento in direzione Z (M", "z,Ed", d.MomentoZEd);
            forza("Sforzo Normale (N", "Ed", d.SforzoNormale);
        }
        if (tv == "SLU_TagTor" || tv == "SLE_Fessur") {
            forza("Taglio (V", "Ed", d.Taglio);
            if (d.MomentoTorcente != 0) {
                w.tab(w.TabBase - 47);
                w.riga("Momento torcente (T", "", "Ed", w.Um(), Digitato(d.MomentoTorcente));
            }
        }
    }
    if (w.variante != Variante::Legno && d.EscludiFerri == 0) {
        w.tab(w.TabBase - 32);
        auto armatura = [&](const char* etichetta, const std::string& s) {
            const std::string t = trim(s);
            w.testo(std::string(etichetta) + "\t[cm\xC2\xB2] " + F(AreaFerri(t), "0.00") + " (" + t + ")");
            w.fine_riga();
        };
        if (d.ArmaturaPerimetrale == 0) armatura("Armatura Inferiore", d.StringaFerriInf);
        armatura(d.ArmaturaPerimetrale != 0 ? "Armatura perimetrale" : "Armatura Superiore", d.StringaFerriSup);
        const bool staffe = ta ? (tv == "TA_FlesTag" || tv == "TA_TagTor") : (tv == "SLU_TagTor" || tv == "SLE_Fessur");
        if (staffe) {
            const double fi = std::round(numero(d.DiametroStaffe));
            const double bracci = numero(d.BracciStaffe);
            const double calcolata = AreaFerro(fi) * bracci;
            if (F(d.AreaStaffe, "0.00") == F(calcolata, "0.00"))
                w.testo("Area staffe (\xC3\xB8" + trim(d.DiametroStaffe) + " a " + trim(d.BracciStaffe) + " bracci)");
            else
                w.testo("Area staffe ");
            w.testo("\t[cm\xC2\xB2] " + rt::number_text(d.AreaStaffe));
            w.fine_riga();
            if (!d.StaffeVerificate) w.fallita();
            w.tab(w.TabBase - 25);
            w.testo("Passo staffe \t[cm] " + rt::number_text(d.PassoStaffe));
            w.fine_riga();
        }
    }
    w.acapo(ta ? 2 : 3);
}

}  // namespace dunor::relazione_sezione
