/* Explanatory notes: the program's own notes table, which the Resolution 012/2016 notes
   screen fills and the annual-accounts document reads, and the ledger module's rich-text
   documents it imports them from. */

/* Explanatory notes, no key (as the family's table): a row is told apart by all its
   values. ORIGEM names the note's source: 'BL12', 'BL13', 'BL14', 'BL14C', 'BL15', 'BL18'
   the ledger statements' notes (imported from DOCUMENTOS_RTF, whose NUMERO, TIPO and
   CHAVE they copy), 'QD5' the user's own note (NUMERO 0, TIPO 0, CHAVE '0'). NUMERONOTA
   the note's number (12, 13, 14, 114, 15, 18; 5 for 'QD5'; 0 or null: missing);
   DESCR_NOTA its text, upper case, at most 8000 characters. */
CREATE TABLE NOTA_EXPLICATIVA (
    NUMERO             INTEGER NOT NULL,
    TIPO               INTEGER NOT NULL,
    CHAVE              VARCHAR(9) NOT NULL,
    NUMERONOTA         INTEGER,
    DESCR_NOTA         VARCHAR(8000),
    ORIGEM             VARCHAR(5)
);
CREATE INDEX IX_NOTA_EXPLICATIVA_ORIGEM ON NOTA_EXPLICATIVA (ORIGEM);

/* The ledger module's documents in RTF: TIPO 1000 the explanatory notes, NUMERO the
   statement's note number (12, 13, 14, 114, 15, 18). */
CREATE TABLE DOCUMENTOS_RTF (
    NUMERO             INTEGER NOT NULL,
    TIPO               INTEGER NOT NULL,
    CHAVE              VARCHAR(9) NOT NULL,
    RTF                BLOB SUB_TYPE TEXT,
    CONSTRAINT PK_DOCUMENTOS_RTF PRIMARY KEY (NUMERO, TIPO, CHAVE)
);
