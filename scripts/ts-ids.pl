#!/usr/bin/perl
# lupdate writes the id of a message new to a .ts file as it is, so an id with
# &, <, ", a tab or a line break (a mnemonic, a quoted name) leaves the file
# no longer XML. Run on .ts files after lupdate, this writes every id escaped;
# ids already escaped stay as they are, and a text with a count keeps its
# numerus="yes".
use strict;
use warnings;

sub unescape {
  my $s = shift;
  $s =~ s/&quot;/"/g; $s =~ s/&lt;/</g; $s =~ s/&gt;/>/g; $s =~ s/&apos;/'/g;
  $s =~ s/&#xa;/\n/gi; $s =~ s/&#xd;/\r/gi; $s =~ s/&#x9;/\t/gi; $s =~ s/&amp;/&/g;
  return $s;
}

sub escape {
  my $s = shift;
  $s =~ s/&/&amp;/g; $s =~ s/</&lt;/g; $s =~ s/>/&gt;/g; $s =~ s/"/&quot;/g;
  $s =~ s/\n/&#xa;/g; $s =~ s/\r/&#xd;/g; $s =~ s/\t/&#x9;/g;
  return $s;
}

local $/;
for my $file (@ARGV) {
  open(my $in, '<:raw', $file) or die "$file: $!\n";
  my $text = <$in>;
  close($in);
  $text =~ s{<message id="(.*?)"( numerus="yes")?>(\s*<source>)}
            {'<message id="' . escape(unescape($1)) . '"' . ($2 // '') . '>' . $3}gse;
  open(my $out, '>:raw', $file) or die "$file: $!\n";
  print $out $text;
  close($out);
}
