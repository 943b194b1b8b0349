#pragma once
// The writer both corner cantilever reports share (private to the reports): the records they
// read, a value line, a checked line, and the chapters they print alike.
#include <string>

#include "common/report/cornice_relazione.h"
#include "modules/corner_cantilever/report/sbalzo_ang_relazione.h"

namespace dunor::relazione_sbalzo_ang {

inline const std::string kCm2 = "/cm\xC2\xB2] ";

class ScrittoreSbalzoAng : public relazione::ScrittoreRelazione {
public:
    ScrittoreSbalzoAng(platform::RichTextBox& box, const ContestoRelazioneSbalzoAng& c, const char* tag, int base)
        : ScrittoreRelazione(box, c, tag),
          c(c),
          d(*c.Dati),
          v(*c.Riverifica),
          r(v.Risultati),
          m(r.Costanti),
          B(base),
          font_(c.Font) {}

    const ContestoRelazioneSbalzoAng& c;
    const DatiSbalzoAng& d;
    const RiverificaSbalzoAng& v;
    const RisultatiSbalzoAng& r;
    const MaterialiCalcolo& m;
    const int B;  // the base of the tab stops
    RelazioneSbalzoAng out;

    double AltezzaUtileSbalzo() const { return d.AltezzaSbalzo - d.Copriferro; }
    double AltezzaUtileSolaio() const { return d.AltezzaSolaio - d.Copriferro; }

    // "label\tunit value" at the tab stop B + offset.
    void riga(int offset, const std::string& etichetta, const std::string& valore, int dopo = 1);
    // The line of the check just made (verifica): marked bold red when that check failed, and
    // only this line.
    void marcata(int offset, const std::string& etichetta, const std::string& valore, int dopo = 1);
    bool si() const { return cornice.SistemaUniMis == "SI"; }
    // An offset of the base by unit system: the first for "ST", the second for "SI".
    int T(int st, int si_) const { return si() ? si_ : st; }
    // A member whose check could not be computed: one failed line saying why.
    void non_verificabile(const std::string& membro, const std::string& perche);
    void capitolo(const std::string& s);
    void titoletto(const std::string& s);

    // The module's title and the plan picture.
    void titolo();
    void schema_statico();
    void pianta();
    // Chapter 1's geometry lines (tab B − 25).
    void geometria();
    // The counterweight beam's sizes and forces, the cantilever's forces and bars.
    void trave_dimensioni();
    void sbalzo_forze(const char* formato_taglio);
    // Chapter 3: the bar tables and the steel mass.
    void computo();

protected:
    FontRelazione& font() override { return font_; }

private:
    FontRelazione font_;
    int NumTabella = 0;
};

}  // namespace dunor::relazione_sbalzo_ang

namespace dunor::relazione_sbalzo_ang {

// The bodies after the heading, by method (sbalzo_ang_relazione_ta.cpp, sbalzo_ang_relazione_sl.cpp).
void CorpoTA(ScrittoreSbalzoAng& w);
void CorpoSL(ScrittoreSbalzoAng& w);

}  // namespace dunor::relazione_sbalzo_ang
