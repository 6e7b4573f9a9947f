#pragma once

namespace vqt {

class GeneratedFilesList;
class TDmGerarArquivos;
struct LdoAnnexLayout;

// One LDO annex file ("ANEXO29.TXT" to "ANEXO36.TXT") from the LDO table of the exercise
// (from 2014) or from the LDO packet (up to 2013), in the run's in-memory table CdsXML.
class LdoAnnexWriter
{
public:
    LdoAnnexWriter(TDmGerarArquivos &run, const LdoAnnexLayout &layout);
    void write(GeneratedFilesList &list);

private:
    void loadRows();
    void checkColumns();
    void writeDetail();

    TDmGerarArquivos &m_run;
    const LdoAnnexLayout &m_layout;
};

} // namespace vqt
