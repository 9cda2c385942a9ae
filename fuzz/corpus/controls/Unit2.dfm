object Form2: TForm
  Left = 520
  Top = 200
  Caption = 'Form2'
  ClientHeight = 120
  ClientWidth = 260
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object Label1: TLabel
    Left = 8
    Top = 80
    Caption = 'Shared actions and pictures of Project1'
  end
  object ImageList1: TImageList
    Left = 8
    Top = 16
    ResourceName = ':/ide5/ToolImages.png'
  end
  object ActionList1: TActionList
    Images = ImageList1
    Left = 40
    Top = 16
    object FileNew1: TAction
      Category = 'File'
      Caption = '&New'
      Hint = 'New|Creates a new document'
      ImageIndex = 0
      ShortCut = 16462
    end
    object FileOpen1: TAction
      Category = 'File'
      Caption = '&Open...'
      Hint = 'Open|Opens a document'
      ImageIndex = 1
      ShortCut = 16463
    end
    object FileSave1: TAction
      Category = 'File'
      Caption = '&Save'
      Hint = 'Save|Saves the document'
      ImageIndex = 2
      ShortCut = 16467
    end
    object FileExit1: TAction
      Category = 'File'
      Caption = 'E&xit'
      Hint = 'Exit|Ends the program'
    end
    object EditCut1: TAction
      Category = 'Edit'
      Caption = 'Cu&t'
      Hint = 'Cut|Cuts the selection'
      ImageIndex = 4
      ShortCut = 16472
    end
    object EditCopy1: TAction
      Category = 'Edit'
      Caption = '&Copy'
      Hint = 'Copy|Copies the selection'
      ImageIndex = 5
      ShortCut = 16451
    end
    object EditPaste1: TAction
      Category = 'Edit'
      Caption = '&Paste'
      Hint = 'Paste|Pastes the clipboard'
      ImageIndex = 6
      ShortCut = 16470
    end
    object HelpAbout1: TAction
      Category = 'Help'
      Caption = '&About...'
      Hint = 'About|Shows the program''s version'
      ImageIndex = 18
    end
  end
  object EditPopup: TPopupMenu
    Images = ImageList1
    Left = 72
    Top = 16
    object Cut2: TMenuItem
      Action = EditCut1
    end
    object Copy2: TMenuItem
      Action = EditCopy1
    end
    object Paste2: TMenuItem
      Action = EditPaste1
    end
  end
end
