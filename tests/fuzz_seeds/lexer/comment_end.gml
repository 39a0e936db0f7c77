end of comment */ str = 'it''s'; // done
