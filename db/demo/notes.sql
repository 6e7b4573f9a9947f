/* Demo rows for the explanatory notes: two notes the ledger module keeps in RTF
   (DOCUMENTOS_RTF, TIPO 1000), for the budget balance (12) and the balance sheet (14), which
   "Carregar Notas" on the notes screen imports as plain upper-case text. */

UPDATE OR INSERT INTO DOCUMENTOS_RTF (NUMERO, TIPO, CHAVE, RTF) VALUES (12, 1000, '12', '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}{\colortbl ;\red0\green0\blue0;}\viewkind4\uc1\pard\f0\fs20 Nota 12 - Balan\''e7o Or\''e7ament\''e1rio\par A receita realizada superou a prevista em 3,5% em raz\''e3o da arrecada\''e7\''e3o do ICMS.\par}') MATCHING (NUMERO, TIPO, CHAVE);
/* The valuation report is numbered in the exercise's year. */
UPDATE OR INSERT INTO DOCUMENTOS_RTF (NUMERO, TIPO, CHAVE, RTF) VALUES (14, 1000, '14', (SELECT '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}\viewkind4\uc1\pard\f0\fs20 Nota 14 - Balan\''e7o Patrimonial\par O ativo imobilizado foi reavaliado conforme o laudo t\''e9cnico n\''ba 12/' || MEXER || '.\par}' FROM CADCLI)) MATCHING (NUMERO, TIPO, CHAVE);
